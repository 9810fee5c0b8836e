#pragma once

#include "JSONCoding.hpp"

#include <QString>

#include <array>
#include <optional>

// The background noise the timer can play while a focus phase runs, stored by its raw text
// ("off", "brown", "pink", "white"). Decoding accepts exactly those four texts: any other fails,
// and with it the record that holds the sound.
enum class FocusSound { off, brown, pink, white };

namespace FocusSounds {

// Every sound in the order the pickers list them: off, brown, pink, white.
const std::array<FocusSound, 4>& allCases();
QString rawValue(FocusSound sound);
std::optional<FocusSound> fromRawValue(const QString& text);
// The label in the current language: "Off", "Brown noise", "Pink noise", "White noise".
QString label(FocusSound sound);

} // namespace FocusSounds

template <>
struct JSONCoding::Coder<FocusSound> {
    static Json encode(FocusSound sound) { return Coder<QString>::encode(FocusSounds::rawValue(sound)); }
    static FocusSound decode(const Json& json);
};
