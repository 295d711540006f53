#include "engine/render/Fonts.h"

#include <fmt/format.h>

#include "engine/render/TextShaper.h"

namespace {

std::string language = "en";
int revision = 0;

std::string_view HanFamily() {
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    if (!language.starts_with("zh")) return "Noto Sans CJK JP";
    for (const char* traditional : {"Hant", "TW", "HK", "hant", "tw", "hk"}) {
        if (language.find(traditional) != language.npos) return "Noto Sans CJK TC";
    }
    return "Noto Sans CJK SC";
}

}  // namespace

void Fonts::SetLanguage(std::string_view tag) {
    if (tag == language) return;
    language = tag;
    ++revision;
}

const std::string& Fonts::Language() {
    return language;
}

// Noto Sans comes early because the East Asian faces draw Cyrillic and Greek at full width. The Korean face would take
// over Japanese kana, and the Han faces Hangul, so their order follows the language.
std::string Fonts::Families() {
    const bool usesHan = language.starts_with("ja") || language.starts_with("zh");
    return usesHan ? fmt::format("Quicksand,Noto Sans,{},NanumSquareRound,Noto Sans Thai", HanFamily())
                   : fmt::format("Quicksand,Noto Sans,NanumSquareRound,{},Noto Sans Thai", HanFamily());
}

int Fonts::Revision() {
    return revision;
}

bool Fonts::Covers(std::string_view text) {
    return !TextShaper(MarkedText::Plain(text)).HasMissingGlyphs();
}
