#pragma once

#include <istream>
#include <optional>
#include <string>

#include "bake/audio/Waveform.h"

// What an ABC score says about its clip, in lines that other ABC tools pass over:
//
//     %%bake loudness reward -17   the clip's class, and the class's loudness in LUFS (every score): the loudest
//                                  400 ms of an effect, or the whole of a piece of music
//     %%bake length 0.4            an effect, faded out within this many seconds
//     %%bake loop 128              music that loops after this many beats of the score's Q: field
class Score {
public:
    // `place` names the score in messages. Throws BakeError.
    Score(std::istream& text, std::string place);

    const std::string& Kind() const { return _kind; }
    float TargetLufs() const { return _targetLufs; }
    // The line that states the class and its target, for messages about them.
    int LoudnessLine() const { return _loudnessLine; }
    bool IsMusic() const { return _loopBeats.has_value(); }

    // Turns the synthesiser's performance of this score into the finished clip, levelled to its target. Throws
    // BakeError.
    Waveform Master(Waveform performance) const;

private:
    void ReadLine(const std::string& line, int number);
    void ShapeEffect(Waveform& sound) const;
    void ShapeLoop(Waveform& sound) const;
    void Level(Waveform& sound) const;

    std::string _place;
    std::string _kind;
    float _targetLufs = 0;
    int _loudnessLine = 0;
    std::optional<float> _seconds;
    std::optional<float> _loopBeats;
    std::optional<float> _beatsPerMinute;
};
