#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/lock/screen_lock.h"

// What modules built on the utilities share: build flags, the screen lock and a few roles.
namespace Utility {

namespace Define {

inline constexpr bool IS_DEPLOY = true, IS_DEVELOP = false;
inline constexpr bool IS_EDITOR = false;
inline constexpr bool IS_STANDALONE = false, IS_STANDALONE_DEVICE = false;
inline constexpr bool IS_ANDROID = true, IS_ANDROID_DEVICE = true;
inline constexpr bool IS_IOS = false, IS_IOS_DEVICE = false;

}  // namespace Define

using ScreenLock = ::Core::ScreenLock;

// The choices that an inspector offers for a text field. The class lists them as its `kStaticFieldNames`.
struct StaticFieldNamesInClass {
    template <class Type>
    static StaticFieldNamesInClass Of() {
        return {{std::begin(Type::kStaticFieldNames), std::end(Type::kStaticFieldNames)}};
    }

    std::vector<std::string> fieldNames;
};

class IGUIProvider {
public:
    virtual ~IGUIProvider() = default;
    virtual void DrawGui() = 0;
};

template <class T>
class ISerializableContainer {
public:
    virtual ~ISerializableContainer() = default;
    virtual const T& Data() const = 0;
};

template <class T>
class IViewContainer {
public:
    virtual ~IViewContainer() = default;
    virtual T& View() const = 0;
};

template <class TData, class TView>
class IPresenter : public ISerializableContainer<TData>, public IViewContainer<TView> {};

template <class TInitializer, class TListener>
class ISimpleModule {
public:
    virtual ~ISimpleModule() = default;
    virtual TInitializer& Initializer() const = 0;
    virtual const std::vector<std::shared_ptr<TListener>>& Listeners() const = 0;
};

}  // namespace Utility
