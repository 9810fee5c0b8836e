#include "design/DesignTokens.hpp"

#include "design/Design.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QEvent>

DesignTokens::DesignTokens(UserDefaults* defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    if (m_defaults) {
        connect(m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(Design::accentColorKey))
                refresh();
        });
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    refresh();
}

DesignTokens::~DesignTokens() = default;

DesignTokens* DesignTokens::create(QQmlEngine*, QJSEngine*)
{
    return new DesignTokens(&UserDefaults::standard());
}

QColor DesignTokens::surfaceFill() const
{
    return Design::surfaceFill();
}

QColor DesignTokens::hoverFill() const
{
    return Design::hoverFill();
}

QColor DesignTokens::selectedFill() const
{
    return Design::selectedFill();
}

QColor DesignTokens::pressedFill() const
{
    return Design::pressedFill();
}

QColor DesignTokens::primaryForeground() const
{
    return Design::primaryForeground();
}

QColor DesignTokens::secondaryForeground() const
{
    return Design::secondaryForeground();
}

QColor DesignTokens::tertiaryForeground() const
{
    return Design::tertiaryForeground();
}

QStringList DesignTokens::accents() const
{
    QStringList list;
    for (const auto accent : Design::allAccents())
        list.append(Design::rawValue(accent));
    return list;
}

QString DesignTokens::accent() const
{
    return m_accent;
}

void DesignTokens::setAccent(const QString& rawValue)
{
    if (!m_defaults || !Design::accentFromRawValue(rawValue))
        return;
    if (m_defaults->stringValue(QString::fromLatin1(Design::accentColorKey)) == rawValue)
        return;
    m_defaults->setValue(QString::fromLatin1(Design::accentColorKey), rawValue);
}

QColor DesignTokens::accentColor() const
{
    return m_accentColor;
}

QString DesignTokens::accentTitle(const QString& rawValue) const
{
    const auto accent = Design::accentFromRawValue(rawValue);
    return accent ? Design::title(*accent) : QString();
}

QColor DesignTokens::accentColorOf(const QString& rawValue) const
{
    const auto accent = Design::accentFromRawValue(rawValue);
    return accent ? Design::color(*accent) : QColor();
}

QColor DesignTokens::standardColor(const QString& name) const
{
    return Design::standardColor(name);
}

int DesignTokens::textSize(const QString& style) const
{
    return Design::textSize(style);
}

int DesignTokens::semibold(const QString& text) const
{
    return Design::semiboldWeight(text);
}

QString DesignTokens::oneLine(const QString& text) const
{
    return Design::oneLine(text);
}

int DesignTokens::wrapMode(const QString& text) const
{
    return Design::wrapModeFor(text);
}

bool DesignTokens::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's highlight colour changed: the `system` accent follows it.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

void DesignTokens::refresh()
{
    const Design::Accent chosen = m_defaults ? Design::chosenAccent(*m_defaults) : Design::defaultAccent;
    const QString raw = Design::rawValue(chosen);
    const QColor colour = Design::color(chosen);
    if (raw != m_accent) {
        m_accent = raw;
        emit accentChanged();
    }
    if (colour != m_accentColor) {
        m_accentColor = colour;
        emit accentColorChanged();
    }
}
