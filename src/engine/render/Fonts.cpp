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

// Noto Sans comes early because the East Asian faces draw Cyrillic and Greek at full width.
std::string Fonts::Families() {
    return fmt::format("Quicksand,Noto Sans,{},Noto Sans Thai", HanFamily());
}

// The Korean face has kana too, and the Han faces have Hangul, so no single order suits both.
std::string Fonts::KoreanFamilies() {
    return "Quicksand,NanumSquareRound,Noto Sans CJK KR";
}

int Fonts::Revision() {
    return revision;
}

bool Fonts::Covers(std::string_view text) {
    return !TextShaper(MarkedText::Plain(text)).HasMissingGlyphs();
}

void Fonts::LoadFacesFor(std::string_view text) {
    TextShaper(MarkedText::Plain(text)).Measure({}, 0);
}
