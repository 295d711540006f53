#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/TextBlock.h"
#include "engine/scene/Layout.h"

// Which sides of a node follow its content.
NAMED_ENUM(Fit, uint8_t, None, Width, Height, Both);

// A text that wraps and shrinks to stay inside its rectangle, or, with `fit`, sizes the rectangle to itself.
class Text : public Graphic, public LayoutController {
    COMPONENT(Text)

public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetOutlineColor(Color color) { _outlineColor = color; }
    void SetMarkup(bool markup) { _markup = markup; }

    // The size that the text needs when it may be `maxWidth` wide; 0 sets no limit.
    Vec2 PreferredSize(float maxWidth = 0) { return Block().Measure(maxWidth); }
    TextBlock& Block();

    void Draw(const DrawContext& context) override;
    void Arrange() override;

private:
    std::string _text;
    float _fontSize = 28;
    float _minFontSize = 0;
    float _outline = 0;
    Color _outlineColor = TextStyle().outlineColor;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _wrap = true;
    bool _markup = true;
    Fit _fit = Fit::None;
    float _maxWidth = 0;  // Limits a fitted width.
    TextBlock _block;
};
