#pragma once

#include <istream>
#include <optional>
#include <string>

#include "bake/audio/Waveform.h"

// What an ABC score says about its clip, in lines that other ABC tools pass over:
//
//     %%bake peak -9       the clip's peak in dB (every score)
//     %%bake length 0.4    an effect, faded out within this many seconds
//     %%bake loop 128      music that loops after this many beats of the score's Q: field
class Score {
public:
    // `place` names the score in messages. Throws BakeError.
    Score(std::istream& text, std::string place);

    // Turns the synthesiser's performance of this score into the finished clip. Throws BakeError.
    Waveform Master(Waveform performance) const;

private:
    void ReadLine(const std::string& line, int number);
    void ShapeEffect(Waveform& sound) const;
    void ShapeLoop(Waveform& sound) const;

    std::string _place;
    std::optional<float> _peakDb;
    std::optional<float> _seconds;
    std::optional<float> _loopBeats;
    std::optional<float> _beatsPerMinute;
};
