#pragma once
// Background music: a MIDI piece on a port of the sound device, started, stopped and closed by the
// windows, and played again from its beginning each time it ends. A machine without a sound device
// or SoundFont plays nothing and says nothing: the game goes on in silence.
#include <QObject>
#include <QString>
#include <memory>

namespace gh::ui {

// One MIDI piece on the sound device. It plays and reports nothing while no file is open.
class MusicPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Opens a MIDI file; false (and nothing open) when the file cannot be read.
    virtual bool open(const QString& file) = 0;
    // Plays the open piece from its beginning.
    virtual void playFromStart() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

signals:
    // The piece has played to its end.
    void done();
};

// The synthesizer with the General MIDI SoundFont on the machine's sound output. Every port it
// makes plays through it; when either is missing the ports are silent.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool audible() const;
    std::unique_ptr<MusicPort> makePort(QObject* parent = nullptr);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

// A piece that a window starts, stops and closes; while the file is open, the end of the piece
// starts it again from its beginning. Once closed it stays silent until it is started again.
class BackgroundMusic : public QObject {
    Q_OBJECT
public:
    // file: the piece's path; an empty or missing file means silence.
    BackgroundMusic(MusicPort& port, QString file, QObject* parent = nullptr);

    // Opens the piece if it is not open yet and plays it from the beginning.
    void start();
    // Stops the piece and closes it.
    void stop();
    // Closes the piece; the end-of-piece handler then no longer plays it.
    void close();
    bool isOpen() const { return port_.isOpen(); }

    // The main window's rule on each activation: a player who turned music off hears none.
    void gate(bool musicOn) {
        if (!musicOn) stop();
    }

private:
    void restart();

    MusicPort& port_;
    QString file_;
};

// Where the game's own files lie: beside the program, in its data folder, or in the source tree's
// data folder when the program runs from its build folder. Empty when the file is nowhere.
QString dataFile(const QString& name);

// The SoundFont that the ports play with; empty when none is installed.
QString soundFontFile();

}  // namespace gh::ui
