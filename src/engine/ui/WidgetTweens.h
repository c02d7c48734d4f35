#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Tweens of widgets. The widget is their target, so killing its object's tweens does not reach them.
namespace engine
{

inline Tween& TweenColor(Image& image, Color to, float seconds)
{
    return Tweens::Get().Value(
        image, [&image] { return image.Color; }, [&image](Color color) { image.Color = color; }, to, seconds);
}

inline Tween& TweenAlpha(Image& image, float to, float seconds)
{
    return Tweens::Get().Value(
        image, [&image] { return image.Color.A; }, [&image](float alpha) { image.Color.A = alpha; }, to, seconds);
}

/// Spells `to` out from the left while the rest shows rolling digits.
inline Tween& TweenDigits(Text& text, std::string to, float seconds)
{
    return Tweens::Get().RollText(text, text.Value, std::move(to), seconds,
                                  [&text](std::string_view value) { text.SetValue(value); });
}

} // namespace engine
