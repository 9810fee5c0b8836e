#include "platform/linux/Chimes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Chimes {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double peak = 0.5;

struct Partial {
    double frequency; // Hz
    double amplitude;
    double decay;     // seconds for the level to fall to 1/e
};

// Adds one struck note (a sum of decaying partials) starting at `onset` seconds.
void strike(std::vector<double>& out, double onset, std::initializer_list<Partial> partials)
{
    const auto first = static_cast<std::size_t>(onset * sampleRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / sampleRate;
        double value = 0;
        for (const Partial& p : partials)
            value += p.amplitude * std::exp(-t / p.decay) * std::sin(twoPi * p.frequency * t);
        out[i] += value;
    }
}

// Short linear fades at both ends, then scaled so that the loudest sample is `peak`.
std::vector<float> finish(std::vector<double> samples, double fadeIn, double fadeOut)
{
    const auto in = static_cast<std::size_t>(fadeIn * sampleRate);
    const auto out = static_cast<std::size_t>(fadeOut * sampleRate);
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        double gain = 1;
        if (i < in)
            gain = double(i) / double(in);
        if (n - 1 - i < out)
            gain = std::min(gain, double(n - 1 - i) / double(out));
        samples[i] *= gain;
    }
    double loudest = 0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    std::vector<float> result(n);
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::transform(samples.begin(), samples.end(), result.begin(),
                   [scale](double s) { return static_cast<float>(s * scale); });
    return result;
}

std::vector<double> silence(double seconds)
{
    return std::vector<double>(static_cast<std::size_t>(seconds * sampleRate), 0.0);
}

std::vector<float> glass()
{
    // A small glass bell: a high fundamental with the inharmonic overtones of a struck bowl.
    auto samples = silence(0.9);
    strike(samples, 0, {{1760, 1.0, 0.28}, {1760 * 2.76, 0.35, 0.12}, {1760 * 5.40, 0.12, 0.05}});
    return finish(std::move(samples), 0.003, 0.05);
}

std::vector<float> hero()
{
    // C5, E5, G5, C6 in quick succession, each a bright tone with a few harmonics.
    auto samples = silence(1.1);
    const double notes[] = {523.25, 659.25, 783.99, 1046.50};
    double onset = 0;
    for (double f : notes) {
        strike(samples, onset, {{f, 1.0, 0.35}, {2 * f, 0.4, 0.2}, {3 * f, 0.18, 0.1}});
        onset += 0.11;
    }
    return finish(std::move(samples), 0.003, 0.08);
}

} // namespace

std::vector<float> named(const QString& name)
{
    if (name == QLatin1String("Glass"))
        return glass();
    if (name == QLatin1String("Hero"))
        return hero();
    return {};
}

std::vector<float> beep()
{
    auto samples = silence(0.15);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(twoPi * 880.0 * double(i) / sampleRate);
    return finish(std::move(samples), 0.005, 0.02);
}

} // namespace Chimes
