#pragma once

#include "data/Enums.h"
#include "engine/canvas/Text.h"

struct Table_String_Data;

// A text that, given a string index, shows that row in the player's language and follows changes of language, hidden
// or not.
class UIText : public Text {
    COMPONENT(UIText)

public:
    // Shows this text from now on, whatever the language.
    void SetString(std::string text);

    // Setting the index does not refresh the text.
    int TextIndex() const { return _stringIndex; }
    void SetTextIndex(int index) { _stringIndex = index; }
    bool IsLocalize() const { return _stringIndex != 0; }
    void UpdateText();
    std::string GetString(E_Language language) const;

    using Text::SetColor;
    void SetColor(E_TextColor preset);
    E_TextColor TextColor() const { return _textColor; }
    void SetTextColor(E_TextColor preset) { _textColor = preset; }

    void Check(std::vector<std::string>& problems) const override;

protected:
    void OnEnable() override;

private:
    Routine BindToLanguage();

    int _stringIndex = 0;
    const Table_String_Data* StringData = nullptr;
    bool _isEventSet = false;
    E_TextColor _textColor = E_TextColor::NONE;
};
