/*
 * Converts between UTF-8 and code page 932 through iconv, each call opening and closing its own
 * converter. storedForm round-trips text through both directions, byteLength counts the encoded
 * bytes, and canStore compares that count with a limit; each returns nothing, or false, when iconv
 * rejects the text.
 */
#include "core/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace gh::cp932 {
namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Four bytes per input byte covers the widest growth: a one-byte half-width katakana becomes
    // three UTF-8 bytes.
    std::string output(input.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            ok = false;
            break;
        }
    }
    // Flush any shift state; code page 932 has none, but a stateful converter would need it.
    if (ok && iconv(cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) ok = false;
    iconv_close(cd);
    if (!ok) return std::nullopt;
    // outLeft is the unused tail, so this keeps exactly the bytes written.
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8) { return convert("CP932", "UTF-8", utf8); }

std::optional<std::string> decode(std::string_view bytes) { return convert("UTF-8", "CP932", bytes); }

std::optional<std::string> storedForm(std::string_view utf8) {
    auto bytes = encode(utf8);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
}

std::optional<std::size_t> byteLength(std::string_view utf8) {
    auto bytes = encode(utf8);
    if (!bytes) return std::nullopt;
    return bytes->size();
}

bool canStore(std::string_view utf8, std::size_t maxBytes) {
    auto length = byteLength(utf8);
    // Text that cannot be encoded has no length and is never storable.
    return length && *length <= maxBytes;
}

}  // namespace gh::cp932
