#include "shell/ToolSession.hpp"

namespace {

// Stores `value`; notifies only when it differs from the old value by `same`.
template <typename T, typename Same, typename Notify>
void assign(T& field, const T& value, Same same, Notify notify)
{
    const bool changed = !same(field, value);
    field = value;
    if (changed)
        notify();
}

bool sameOptionalText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || ToolSession::sameText(*a, *b);
}

} // namespace

ToolSession::ToolSession(QObject* parent) : QObject(parent) {}

bool ToolSession::sameText(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

void ToolSession::setQuery(const QString& query)
{
    assign(m_query, query, sameText, [this] { emit queryChanged(); });
}

void ToolSession::setDraft(const QString& draft)
{
    assign(m_draft, draft, sameText, [this] { emit draftChanged(); });
}

void ToolSession::setInput(const QString& input)
{
    assign(m_input, input, sameText, [this] { emit inputChanged(); });
}

void ToolSession::setFilter(std::optional<ClipboardItem::Kind> filter)
{
    assign(m_filter, filter, std::equal_to<>(), [this] { emit filterChanged(); });
}

void ToolSession::setFrom(const std::optional<ConversionUnit>& unit)
{
    assign(m_from, unit, std::equal_to<>(), [this] { emit fromChanged(); });
}

void ToolSession::setTo(const std::optional<ConversionUnit>& unit)
{
    assign(m_to, unit, std::equal_to<>(), [this] { emit toChanged(); });
}

QVariant ToolSession::filterValue() const
{
    return m_filter ? QVariant(ClipboardItem::rawValue(*m_filter)) : QVariant();
}

void ToolSession::setFilterValue(const QVariant& value)
{
    // Anything that names no kind means every kind.
    if (value.metaType() == QMetaType::fromType<QString>())
        setFilter(ClipboardItem::kindFromRawValue(value.toString()));
    else
        setFilter(std::nullopt);
}

void ToolSession::setPinnedOnly(bool pinnedOnly)
{
    assign(m_pinnedOnly, pinnedOnly, std::equal_to<>(), [this] { emit pinnedOnlyChanged(); });
}

void ToolSession::setShowSnippets(bool showSnippets)
{
    assign(m_showSnippets, showSnippets, std::equal_to<>(), [this] { emit showSnippetsChanged(); });
}

void ToolSession::setOnlyFlags(bool onlyFlags)
{
    assign(m_onlyFlags, onlyFlags, std::equal_to<>(), [this] { emit onlyFlagsChanged(); });
}

void ToolSession::setSearching(bool searching)
{
    assign(m_searching, searching, std::equal_to<>(), [this] { emit searchingChanged(); });
}

void ToolSession::setSelectedID(const std::optional<QString>& selectedID)
{
    assign(m_selectedID, selectedID, sameOptionalText, [this] { emit selectedIDChanged(); });
}

void ToolSession::setScrollOffset(QPointF offset)
{
    // Exact comparison: QPointF's own == is fuzzy.
    const auto same = [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); };
    assign(m_scrollOffset, offset, same, [this] { emit scrollOffsetChanged(); });
}

QVariant ToolSession::selectedIDValue() const
{
    return m_selectedID ? QVariant(*m_selectedID) : QVariant();
}

void ToolSession::setSelectedIDValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        setSelectedID(std::nullopt);
    else
        setSelectedID(value.toString());
}
