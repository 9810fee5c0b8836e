#pragma once

#include "platform/TextRecognizer.hpp"

#include <atomic>
#include <functional>

// Recognises whatever the test says: a fixed text, or what `recognizeWith` makes of the image.
// Calls are counted; `beforeRecognizing` runs first (a test can stop a capture "during" recognition).
class FakeTextRecognizer final : public TextRecognizer {
public:
    QString text;
    std::function<QString(const QImage&)> recognizeWith;
    std::function<void()> beforeRecognizing;
    mutable std::atomic<int> calls = 0;

    QString recognize(const QImage& image) const override
    {
        ++calls;
        if (beforeRecognizing)
            beforeRecognizing();
        return recognizeWith ? recognizeWith(image) : text;
    }
};
