#include "tools/planning/FocusSound.hpp"

#include <QCoreApplication>

namespace FocusSounds {

const std::array<FocusSound, 4>& allCases()
{
    static const std::array<FocusSound, 4> cases{FocusSound::off, FocusSound::brown, FocusSound::pink,
                                                 FocusSound::white};
    return cases;
}

QString rawValue(FocusSound sound)
{
    switch (sound) {
    case FocusSound::off: return QStringLiteral("off");
    case FocusSound::brown: return QStringLiteral("brown");
    case FocusSound::pink: return QStringLiteral("pink");
    case FocusSound::white: return QStringLiteral("white");
    }
    return {};
}

std::optional<FocusSound> fromRawValue(const QString& text)
{
    for (FocusSound sound : allCases())
        if (text == rawValue(sound))
            return sound;
    return std::nullopt;
}

QString label(FocusSound sound)
{
    switch (sound) {
    case FocusSound::off: return QCoreApplication::translate("Localizable", "Off", "Focus sound off");
    case FocusSound::brown: return QCoreApplication::translate("Localizable", "Brown noise");
    case FocusSound::pink: return QCoreApplication::translate("Localizable", "Pink noise");
    case FocusSound::white: return QCoreApplication::translate("Localizable", "White noise");
    }
    return {};
}

} // namespace FocusSounds

FocusSound JSONCoding::Coder<FocusSound>::decode(const Json& json)
{
    const QString text = Coder<QString>::decode(json);
    const auto sound = FocusSounds::fromRawValue(text);
    if (!sound)
        throw DecodeError("not a focus sound: " + toStdString(text));
    return *sound;
}
