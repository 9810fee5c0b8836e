#pragma once

#include <QFont>
#include <QGuiApplication>

// The application's font as wide as the widest a user may choose (a wide family in the desktop's
// Qt settings, a bitmap font): its letters `percent` % as far apart, for the life of the object.
class WideFont {
public:
    explicit WideFont(int percent = 200) : m_usual(QGuiApplication::font())
    {
        QFont wide = m_usual;
        wide.setLetterSpacing(QFont::PercentageSpacing, percent);
        QGuiApplication::setFont(wide);
    }
    ~WideFont() { QGuiApplication::setFont(m_usual); }
    WideFont(const WideFont&) = delete;
    WideFont& operator=(const WideFont&) = delete;

private:
    QFont m_usual;
};
