#pragma once

#include "ColumnDef.h"
#include "FilterNode.h"

#include <QString>
#include <optional>
#include <vector>

namespace mem
{

class NotNode : public FilterNode
{
public:
    explicit NotNode(FilterNodePtr operand) : m_operand(std::move(operand)) {}
    Truth evaluate(const Columns &rows, int id) const override;

private:
    FilterNodePtr m_operand;
};

// AND of all operands (all = true) or OR of them (all = false).
class ConnectiveNode : public FilterNode
{
public:
    enum class Kind { And, Or };
    ConnectiveNode(Kind kind, std::vector<FilterNodePtr> operands);
    Truth evaluate(const Columns &rows, int id) const override;

private:
    Kind m_kind;
    std::vector<FilterNodePtr> m_operands;
};

// COL = 'text': the exact text, or with prefix set only its beginning ('abc*').
class TextEqualsNode : public FilterNode
{
public:
    TextEqualsNode(int column, QString text, bool prefix);
    Truth evaluate(const Columns &rows, int id) const override;

private:
    int m_column;
    QString m_text;
    bool m_prefix;
};

// COL = number on an Integer or Money column, compared exactly: `stored` is the number as the
// column stores it (an integer, or a count of cents), nothing when the column cannot hold it
// (1.5 for an Integer column, 0.125 for a Money one), which no row then equals.
class NumberEqualsNode : public FilterNode
{
public:
    NumberEqualsNode(int column, std::optional<qint64> stored);
    Truth evaluate(const Columns &rows, int id) const override;

private:
    int m_column;
    std::optional<qint64> m_stored;
};

// COL LIKE 'pattern': % any run of characters, _ exactly one; case-sensitive.
class LikeNode : public FilterNode
{
public:
    LikeNode(int column, QString pattern);
    Truth evaluate(const Columns &rows, int id) const override;

private:
    int m_column;
    QString m_pattern;
};

// COL IS NULL.
class IsNullNode : public FilterNode
{
public:
    explicit IsNullNode(int column) : m_column(column) {}
    Truth evaluate(const Columns &rows, int id) const override;

private:
    int m_column;
};

bool likeMatches(QStringView text, QStringView pattern);

} // namespace mem
