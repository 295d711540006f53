/*
 * Keeps the table of script commands and runs one line of a script against it. Command objects at
 * file scope fill the table, and Execute takes the first word as the name and passes the other
 * words on as Arguments. A missing word, a bad number or an unknown name throws PlaytestFailure.
 */
#include "tests/playtest/Command.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/Strings.h"

namespace {

std::map<std::string, Command::Function>& Commands() {
    // Built on first use, so commands in other files can register during static initialization, in
    // whatever order those files are initialized.
    static std::map<std::string, Command::Function> commands;
    return commands;
}

template <class T>
T Required(std::optional<T> number, const std::string& word) {
    if (!number) throw PlaytestFailure(word + " is not a number");
    return *number;
}

}  // namespace

const std::string& Arguments::Word(size_t index) const {
    if (!Has(index)) throw PlaytestFailure("an argument is missing");
    return _words[index];
}

std::string Arguments::Rest(size_t index) const {
    std::string text = Word(index);
    while (Has(++index)) text += " " + _words[index];
    return text;
}

float Arguments::Number(size_t index, std::optional<float> fallback) const {
    // The fallback stands in for an absent word only. A word that is there but is no number still
    // throws.
    return !Has(index) && fallback ? *fallback : Required(ParseFloat(Word(index)), Word(index));
}

int Arguments::Integer(size_t index, std::optional<int> fallback) const {
    return !Has(index) && fallback ? *fallback : Required(ParseInt(Word(index)), Word(index));
}

Command::Command(std::string name, Function function) {
    Commands().emplace(std::move(name), std::move(function));
}

void Command::Execute(Playtest& game, std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string name;
    if (!(stream >> name) || name.starts_with('#')) return;

    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw PlaytestFailure("there is no such command");
    command->second(game, Arguments(std::move(words)));
}
