#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/playtest/Playtest.h"

// The words after a command's name. Quotation marks keep a word with blanks together.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    bool Has(size_t index) const { return index < _words.size(); }
    const std::string& Word(size_t index) const;

    // The words from this one on, joined by blanks.
    std::string Rest(size_t index) const;

    float Number(size_t index, std::optional<float> fallback = std::nullopt) const;
    int Integer(size_t index, std::optional<int> fallback = std::nullopt) const;

private:
    std::vector<std::string> _words;
};

// A script command. Defining one at file scope, in any file under commands/, adds it to the language.
struct Command {
    using Function = std::function<void(Playtest&, const Arguments&)>;

    Command(std::string name, Function function);

    // Blank lines and those that start with # do nothing.
    static void Execute(Playtest& game, std::string_view line);
};
