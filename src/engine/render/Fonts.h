#pragma once

#include <string>
#include <string_view>

// Chooses the typefaces of all texts. Every script shows in every language; the language decides which face comes
// first, which matters most for the characters that Japanese and the two kinds of Chinese draw differently.
namespace Fonts {

// A language tag such as "en", "ja", "zh-Hans" or "zh-TW". Texts are shaped anew when it changes.
void SetLanguage(std::string_view tag);
const std::string& Language();

// The families to try for each character, in order and separated by commas.
std::string Families();
std::string KoreanFamilies();

// Changes whenever the choice of faces does.
int Revision();

// Whether the installed fonts have a glyph for every character.
bool Covers(std::string_view text);

// Shapes a text once, so that the faces that it needs are loaded: the first text in a script takes milliseconds.
void LoadFacesFor(std::string_view text);

}  // namespace Fonts
