/*
 * Ties a scroll view to its sample data: MyInfo adds a message to the view's own entry type, and
 * UITestItem is the row that displays it.
 */
#pragma once

#include "ui/framework/scroll/UIDynamicScrollViewIrregular.h"

class Button;
class Text;

// A sample screen for the irregular scroll view: each button appends an entry of random height.
class UITest : public Component {
    COMPONENT(UITest)

public:
    // Given as a kind, it makes OnClick_Add draw one at random.
    static constexpr int ANY_KIND = 100;

    struct MyInfo : UIDynamicScrollViewIrregular::Info {
        using Info::Info;
        std::string _Message;
    };

    void OnClick_Add(int kind);

private:
    struct AddButton {
        Handle<Button> button;
        int kind = 0;
        FIELDS(button, kind);
    };

    void OnStart() override;

    Handle<UIDynamicScrollViewIrregular> _view;
    Handle<Text> _statusText;
    std::vector<AddButton> _addButtons;
    // Raised before each message is formatted, so the first entry reads 1.
    int _count = 0;
};

class UITestItem : public UIDynamicScrollViewIrregular::Item {
    COMPONENT(UITestItem)

    void OnPop(const std::shared_ptr<UIDynamicScrollViewIrregular::Info>& info, int itemWidth) override;

    Handle<Text> _messageText;
};
