// Showing values as text.
#pragma once

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "engine/draw/label.h"

namespace FontLabelExt {

template <class T>
Label& From(Label& label, const T& value) {
    label.SetText(fmt::to_string(value));
    return label;
}

}  // namespace FontLabelExt

// Keeps a value and shows it on a label, which it writes to only when the value changes.
template <class T>
class TextWrap {
public:
    using Converter = std::function<std::string(const T&)>;

    // Shows nothing yet.
    explicit TextWrap(Handle<Label> label) : label(label) {}
    TextWrap(Handle<Label> label, T initVal) : label(label), myValue(std::move(initVal)) { Refresh(); }

    const T& Value() const { return myValue; }
    void SetValue(T value) {
        if (value == myValue) return;
        myValue = std::move(value);
        Refresh();
    }
    void SetCustomConverter(Converter conv) { customConv = std::move(conv); }

private:
    void Refresh() {
        if (!label) return Console::Error("---- all TextCore are null");
        if (!customConv)
            FontLabelExt::From(*label, myValue);
        else if (std::string text = customConv(myValue); text != label->Text())
            label->SetText(std::move(text));
    }

    Handle<Label> label;
    T myValue{};
    Converter customConv;
};

// One kind of label serves for font text and for sprite text.
namespace SpriteLabelExt = FontLabelExt;
template <class T>
using FontLabelWrap = TextWrap<T>;
template <class T>
using SpriteLabelWrap = TextWrap<T>;

namespace TextScaleExt {

// Shrinks a label whose text has more characters than that, in proportion.
inline void SetTextScale(Label& label, int maxLength) {
    const int length = Strings::Decode(label.Text()).size();
    label.SetLocalScale(length > maxLength ? float(maxLength) / length : 1.f);
}

}  // namespace TextScaleExt

namespace StdExtension {

// Also gives its memory back.
inline void Clear(std::string& builder) { std::string().swap(builder); }

}  // namespace StdExtension
