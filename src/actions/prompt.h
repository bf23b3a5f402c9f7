#pragma once
// What a command of the main window asks of the player before it acts. The engine decides; the
// window only shows the message box and, for a question answered Yes, runs the command.
#include <string>

namespace gh {

struct Prompt {
    enum class Kind {
        Nothing,  // the command does nothing, silently
        Tell,     // the command does nothing but show the text
        Ask,      // the command acts after a Yes to the text
        Act,      // the command acts at once
    };
    Kind kind = Kind::Nothing;
    std::string text;

    static Prompt nothing() { return {}; }
    static Prompt tell(std::string text) { return {Kind::Tell, std::move(text)}; }
    static Prompt ask(std::string text) { return {Kind::Ask, std::move(text)}; }
    static Prompt act() { return {Kind::Act, {}}; }
};

// An action whose target has gone since the player picked it changes nothing and answers with one
// of these; an empty text means the action was carried out.
namespace gone {
constexpr char Applicant[] = "この人物はもう人材市場にいません。";
constexpr char Staff[] = "この人物はもう解雇できる人材の一覧にいません。";
constexpr char Model[] = "この車種はもうありません。";
}  // namespace gone

}  // namespace gh
