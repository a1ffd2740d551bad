#pragma once

#include <string>
#include <vector>

#include "style/controls.h"

// A column of captioned controls on paper, hanging down from its object's origin. The developer tools' panels are
// forms.
class Form final : public Component {
public:
    static constexpr float kWidth = 9.6f;
    static constexpr float kRowHeight = 1.08f;

    using Options = std::function<std::vector<std::string>()>;
    struct ButtonSpec {
        std::string caption;
        Action onClick;
        style::Hue hue = style::Hue::Blue;
    };

    // Each of these takes the next row. The caption also names the control's object.
    void AddHeading(std::string text);
    Label& AddNote();
    TextField& AddField(const std::string& caption, TextField::Content content = TextField::Content::Any);
    Toggle& AddCheckbox(const std::string& caption);
    Slider& AddSlider(const std::string& caption, float min, float max);
    DropDown& AddDropDown(const std::string& caption, std::vector<std::string> options = {});
    std::vector<Handle<style::Button>> AddButtons(const std::vector<ButtonSpec>& buttons);

    // Rows that edit a value in place. The value must outlive the form.
    void Bind(const std::string& caption, std::string& text);
    void Bind(const std::string& caption, int& number);
    void Bind(const std::string& caption, bool& flag);
    // Written with commas between them.
    void Bind(const std::string& caption, std::vector<std::string>& words);
    template <class Index>
    DropDown& Bind(const std::string& caption, Index& index, Options options) {
        DropDown& list = AddDropDown(caption);
        list.changed.Subscribe(*this, [&index](int chosen) { index = static_cast<Index>(chosen); });
        refreshed.Subscribe(list, [&list, &index, options] {
            list.SetOptions(options());
            list.SetIndexSilently(static_cast<int>(index));
        });
        return list;
    }

    // The bound rows show their values anew: when the form appears and after each of its buttons.
    Event<> refreshed;

private:
    void OnActivated() override { refreshed.Raise(); }

    float NextRow();
    // Gives the centre of the control's place.
    Vec2 NextCaptionedRow(const std::string& caption);
    TextField& BindText(const std::string& caption, std::function<std::string()> read,
                        std::function<void(const std::string&)> write);

    int rowCount = 0;
};
