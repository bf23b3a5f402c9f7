/*
 * Plays MIDI background music through FluidSynth when a SoundFont and an audio output are found,
 * and otherwise hands out ports that only keep the open/closed state. SoundDevice builds one
 * synthesizer when it is constructed, and makePort gives each caller either a FluidSynthPort over
 * that synthesizer or a SilentPort. A FluidSynthPort makes a new player for each playFromStart and
 * polls it on a timer, emitting done when the piece ends. BackgroundMusic connects done to
 * restart, so an open piece loops until it is stopped or closed. dataFile and soundFontFile search
 * lists of folders for files.
 */
#include "ui/music.h"

#include <fluidsynth.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace gh::ui {
namespace {

// How often a playing port looks whether its piece has ended.
constexpr int DonePollMilliseconds = 100;

// A port of a device without sound: it keeps the open/closed state that the windows rely on and
// never reports an end.
class SilentPort : public MusicPort {
public:
    using MusicPort::MusicPort;
    // Reports open only when the file is readable, so BackgroundMusic::start takes the same path
    // as on a sounding port, but nothing ever plays.
    bool open(const QString& file) override {
        open_ = QFileInfo(file).isReadable();
        return open_;
    }
    void playFromStart() override {}
    void stop() override {}
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

private:
    bool open_ = false;
};

// The library reports every missing device on standard error; a game without sound is normal.
void quietLibraryLog() {
    // Clears the handler of each level from panic to debug, so the library prints nothing.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

// ALSA lists each playback device as a pcmC entry under /dev/snd, so no match means no card.
// QDir::System is needed because those entries are device nodes, not regular files.
bool hasSoundCard() {
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*")}, QDir::System).isEmpty();
}

}  // namespace

// Any of the three may be null when the device's constructor stopped early. They are freed in
// reverse order of creation because the driver plays the synth and the synth was built from the
// settings.
struct SoundDevice::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    ~Synth() {
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

namespace {

// Holds only the encoded file name while open. A player exists only from playFromStart until the
// next stop, close or failed play.
class FluidSynthPort : public MusicPort {
public:
    FluidSynthPort(fluid_synth_t* synth, QObject* parent) : MusicPort(parent), synth_(synth) {
        poll_.setInterval(DonePollMilliseconds);
        // The poll runs only while a player is playing, and it stops before emitting, so done
        // comes once per play.
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (player_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
                poll_.stop();
                emit done();
            }
        });
    }
    ~FluidSynthPort() override { dropPlayer(); }

    bool open(const QString& file) override {
        // Closing first drops any player of the earlier file, so a failed open leaves nothing
        // open.
        close();
        if (!QFileInfo(file).isReadable()) return false;
        // Kept in the local file-name encoding, which is the form the C library takes.
        file_ = QFile::encodeName(file);
        return true;
    }
    void playFromStart() override {
        if (file_.isEmpty()) return;
        // A finished player is never reused: each play builds a new one. On any failure the port
        // stays open but silent, and done never comes.
        dropPlayer();
        player_ = new_fluid_player(synth_);
        if (!player_ || fluid_player_add(player_, file_.constData()) != FLUID_OK ||
            fluid_player_play(player_) != FLUID_OK) {
            dropPlayer();
            return;
        }
        poll_.start();
    }
    void stop() override { dropPlayer(); }
    void close() override {
        dropPlayer();
        file_.clear();
    }
    bool isOpen() const override { return !file_.isEmpty(); }

private:
    void dropPlayer() {
        // The poll stops even when there is no player. Channel -1 turns notes off on every
        // channel, so no note still held at deletion keeps sounding.
        poll_.stop();
        if (!player_) return;
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_notes_off(synth_, -1);
    }

    fluid_synth_t* synth_;
    fluid_player_t* player_ = nullptr;
    QByteArray file_;
    QTimer poll_;
};

}  // namespace

// Each early return leaves synth_ null, the local pointer frees whatever was made, and every port
// becomes silent.
SoundDevice::SoundDevice() {
    const QString font = soundFontFile();
    if (font.isEmpty()) return;
    quietLibraryLog();
    auto synth = std::make_unique<Synth>();
    synth->settings = new_fluid_settings();
    if (!synth->settings) return;
    // The library's default gain is meant for mixing many voices; the pieces are sparse.
    fluid_settings_setnum(synth->settings, "synth.gain", 0.6);
    synth->synth = new_fluid_synth(synth->settings);
    // The final 1 asks the library to assign presets to the channels after loading.
    if (!synth->synth || fluid_synth_sfload(synth->synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return;
    // The first output that opens wins; a machine with none stays silent.
    for (const char* driver : {"pulseaudio", "pipewire", "alsa", "sdl2"}) {
        // The sound library writes its own complaints when asked for a card that does not exist.
        if (QByteArray(driver) == "alsa" && !hasSoundCard()) continue;
        // A driver name that the settings reject is skipped.
        if (fluid_settings_setstr(synth->settings, "audio.driver", driver) != FLUID_OK) continue;
        synth->driver = new_fluid_audio_driver(synth->settings, synth->synth);
        if (synth->driver) {
            // Only a device with a running output keeps the synthesizer.
            synth_ = std::move(synth);
            return;
        }
    }
}

SoundDevice::~SoundDevice() = default;

bool SoundDevice::audible() const { return synth_ != nullptr; }

std::unique_ptr<MusicPort> SoundDevice::makePort(QObject* parent) {
    if (!synth_) return std::make_unique<SilentPort>(parent);
    return std::make_unique<FluidSynthPort>(synth_->synth, parent);
}

BackgroundMusic::BackgroundMusic(MusicPort& port, QString file, QObject* parent)
    : QObject(parent), port_(port), file_(std::move(file)) {
    // done comes from the port's own poll, so looping needs no timer here.
    connect(&port_, &MusicPort::done, this, &BackgroundMusic::restart);
}

void BackgroundMusic::start() {
    // An open port is not reopened, so a start after close opens the file again. An unreadable
    // file leaves silence.
    if (!port_.isOpen() && !port_.open(file_)) return;
    port_.playFromStart();
}

void BackgroundMusic::stop() {
    port_.stop();
    port_.close();
}

void BackgroundMusic::close() { port_.close(); }

void BackgroundMusic::restart() {
    // After close the port is no longer open, so an end that still arrives does not replay the
    // piece.
    if (port_.isOpen()) port_.playFromStart();
}

// Tries the folders in order: the program's folder, its data subfolder, the share folder beside
// it, and the source data folder if the build defines one. The first regular file found wins.
// Without an application object, only the last folder is tried.
QString dataFile(const QString& name) {
    QStringList folders;
    if (QCoreApplication::instance()) {
        const QString program = QCoreApplication::applicationDirPath();
        folders << program << program + "/data" << program + "/../share/gearhaven";
    }
#ifdef GEARHAVEN_SOURCE_DATA_DIR
    folders << QStringLiteral(GEARHAVEN_SOURCE_DATA_DIR);
#endif
    for (const QString& folder : folders) {
        QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString soundFontFile() {
    // Tries two fixed system paths and returns the first readable one.
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"})
        if (QFileInfo(QString::fromLatin1(path)).isReadable()) return QString::fromLatin1(path);
    return {};
}

}  // namespace gh::ui
