/*
 * Feeds the text and its style to a TextBlock for measuring and drawing, and sizes the node to the
 * result when a fit is set. Block passes on the current fields at each call, so setters only store
 * them; a changed text also asks for a new layout if the node follows it.
 */
#include "engine/canvas/Text.h"

#include "engine/render/DrawList.h"

REGISTER_COMPONENT(Text, Graphic, _text, _fontSize, _minFontSize, _outline, _outlineColor, _align, _verticalAlign,
                   _wrap, _markup, _fit, _maxWidth)

Text::Text() {
    SetColor(_outlineColor);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    if (_fit != Fit::None) Layout::Invalidate(*GetNode());
}

TextBlock& Text::Block() {
    // Opaque here, because Draw passes the colour's alpha separately.
    _block.Set(_text, {.size = _fontSize,
                       .minSize = _minFontSize,
                       .color = GetColor().WithAlpha(1),
                       .outline = _outline,
                       .outlineColor = _outlineColor,
                       .align = _align,
                       .verticalAlign = _verticalAlign,
                       .wrap = _wrap,
                       .markup = _markup});
    return _block;
}

void Text::Draw(const DrawContext& context) {
    if (_text.empty()) return;
    context.list.AddText(Block(), context.toScreen, context.rect,
                         context.Faded(Color::White().WithAlpha(GetColor().a)));
}

void Text::Arrange() {
    if (_fit == Fit::None) return;
    Vec2 size = GetNode()->Size();
    // A fitted height is measured at the width the node has, other fits at _maxWidth.
    const Vec2 needed = PreferredSize(_fit == Fit::Height ? size.x : _maxWidth);
    if (_fit != Fit::Height) size.x = _maxWidth > 0 ? std::min(needed.x, _maxWidth) : needed.x;
    if (_fit != Fit::Width) size.y = needed.y;
    GetNode()->SetSize(size);
}
