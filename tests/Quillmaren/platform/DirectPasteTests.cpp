#include "FakePasteboard.hpp"
#include "FakeSyntheticInput.hpp"
#include "platform/DirectPaste.hpp"

#include <gtest/gtest.h>

TEST(DirectPaste, EachKindOfApplicationGetsTheKeysItPastesWith)
{
    using Style = AppProcess::PasteStyle;
    const struct {
        const char* label;
        Style style;
        bool hasPrimarySelection;
        std::optional<Keystroke> posted;
        bool primaryFilled;
    } cases[] = {
        {"an ordinary application", Style::standard, true, Keystroke{Qt::Key_V, Qt::ControlModifier}, false},
        {"a terminal", Style::terminal, true, Keystroke{Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier}, false},
        {"xterm", Style::primarySelection, true, Keystroke{Qt::Key_Insert, Qt::ShiftModifier}, true},
        {"xterm, but the selection cannot be set", Style::primarySelection, false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FakePasteboard pasteboard;
        pasteboard.hasPrimarySelection = c.hasPrimarySelection;
        PasteboardContent content;
        content.text = QStringLiteral("ls -la");
        pasteboard.write(content);
        FakeSyntheticInput input;
        AppProcess target;
        target.processId = 42;
        target.pasteStyle = c.style;

        EXPECT_EQ(DirectPaste::post(input, pasteboard, target), c.posted.has_value());
        ASSERT_EQ(input.posted.size(), c.posted ? 1 : 0);
        if (c.posted) {
            EXPECT_EQ(input.posted.first().keystroke, *c.posted);
            EXPECT_EQ(input.posted.first().processId, 42);
        }
        EXPECT_EQ(pasteboard.primarySelection.has_value(), c.primaryFilled);
        if (c.primaryFilled) {
            EXPECT_EQ(pasteboard.primarySelection->text, content.text) << "the same content as the clipboard";
        }
        EXPECT_EQ(pasteboard.writes.size(), 1) << "the clipboard is left as it is";
    }
}
