/*
 * Turns the tokens of a filter into a tree of nodes by recursive descent. parse enters at
 * disjunction, and each level calls the one that binds tighter, down to primary, which returns to
 * disjunction for a parenthesis. They share m_next, which moves only when a token is taken, so a
 * choice is made by peeking first. Leaves are bound to column positions, so the tree must be
 * evaluated on columns in the same order as the definitions given here.
 */
#include "FilterParser.h"

#include "ColumnValue.h"
#include "FilterNodes.h"

namespace mem
{

namespace
{

// The kind is checked too, so the quoted text 'and' is never taken for a keyword.
bool isKeyword(const FilterToken &token, const char *keyword)
{
    return token.kind == FilterToken::Kind::Name &&
           token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// These words cannot serve as column names in a filter, since primary refuses them where a name is
// due.
bool isAnyKeyword(const FilterToken &token)
{
    for (const char *keyword : {"AND", "OR", "NOT", "LIKE", "IS", "NULL"})
        if (isKeyword(token, keyword))
            return true;
    return false;
}

QString describe(const FilterToken &token)
{
    if (token.kind == FilterToken::Kind::End)
        return QStringLiteral("o fim do filtro");
    if (token.kind == FilterToken::Kind::Text)
        return QStringLiteral("o texto '%1'").arg(token.text);
    return QStringLiteral("'%1'").arg(token.text);
}

} // namespace

// Tokenizing happens here, so a bad character or an open quote already throws from the
// constructor. The filter and the columns are kept by reference and must outlive the parser, but
// not the tree, whose nodes own what they need.
FilterParser::FilterParser(const QString &filter, const std::vector<ColumnDef> &columns)
    : m_filter(filter), m_columns(columns), m_tokens(tokenizeFilter(filter))
{
}

FilterNodePtr FilterParser::parse()
{
    if (peek().kind == FilterToken::Kind::End)
        return nullptr;
    FilterNodePtr root = disjunction();
    // Catches tokens left after a complete expression, such as the second name in "A = 1 B = 2" or
    // an extra ')'.
    if (peek().kind != FilterToken::Kind::End)
        unexpected(QStringLiteral("AND, OR ou o fim do filtro"));
    return root;
}

FilterNodePtr FilterParser::disjunction()
{
    std::vector<FilterNodePtr> operands;
    operands.push_back(conjunction());
    while (takeKeyword("OR"))
        operands.push_back(conjunction());
    // A lone operand is handed up unwrapped, so a simple comparison costs no connective nodes.
    // Longer chains become one flat node: A OR B OR C has three operands, tried in the order
    // written.
    if (operands.size() == 1)
        return std::move(operands.front());
    return std::make_unique<ConnectiveNode>(ConnectiveNode::Kind::Or, std::move(operands));
}

FilterNodePtr FilterParser::conjunction()
{
    std::vector<FilterNodePtr> operands;
    operands.push_back(negation());
    while (takeKeyword("AND"))
        operands.push_back(negation());
    if (operands.size() == 1)
        return std::move(operands.front());
    return std::make_unique<ConnectiveNode>(ConnectiveNode::Kind::And, std::move(operands));
}

FilterNodePtr FilterParser::negation()
{
    // Calls itself so that NOT NOT works, and stops at primary, so NOT A AND B reads as (NOT A)
    // AND B.
    if (takeKeyword("NOT"))
        return std::make_unique<NotNode>(negation());
    return primary();
}

FilterNodePtr FilterParser::primary()
{
    if (peek().kind == FilterToken::Kind::Open) {
        take();
        FilterNodePtr inner = disjunction();
        if (peek().kind != FilterToken::Kind::Close)
            unexpected(QStringLiteral("')', AND ou OR"));
        take();
        return inner;
    }
    if (peek().kind == FilterToken::Kind::Name && !isAnyKeyword(peek()))
        return comparison();
    unexpected(QStringLiteral("um nome de campo, '(' ou NOT"));
}

FilterNodePtr FilterParser::comparison()
{
    // The references from take and peek stay valid while later tokens are taken, because m_tokens
    // does not change after construction. op is read again below, after its value has been
    // consumed.
    const int column = columnNamed(take());
    const FilterToken &op = peek();
    if (op.kind == FilterToken::Kind::Equal || op.kind == FilterToken::Kind::NotEqual) {
        take();
        FilterNodePtr equal = equality(column, takeValue());
        // Negating the equality node keeps null rows Unknown, so COL <> 'x' does not match them.
        // With 'abc*' it negates the prefix match.
        if (op.kind == FilterToken::Kind::NotEqual)
            return std::make_unique<NotNode>(std::move(equal));
        return equal;
    }
    if (takeKeyword("LIKE")) {
        if (peek().kind != FilterToken::Kind::Text)
            unexpected(QStringLiteral("um texto entre aspas"));
        return like(column, take());
    }
    if (takeKeyword("IS")) {
        // This NOT belongs to IS and is taken here, never by negation.
        const bool negated = takeKeyword("NOT");
        if (!takeKeyword("NULL"))
            unexpected(QStringLiteral("NULL"));
        FilterNodePtr isNull = std::make_unique<IsNullNode>(column);
        if (negated)
            return std::make_unique<NotNode>(std::move(isNull));
        return isNull;
    }
    unexpected(QStringLiteral("'=', '<>', LIKE ou IS"));
}

FilterNodePtr FilterParser::equality(int column, const FilterToken &value)
{
    const ColumnDef &def = m_columns[size_t(column)];
    const QString where = QString::number(value.position + 1);
    if (def.type == ColumnType::Text) {
        if (value.kind != FilterToken::Kind::Text)
            fail(QStringLiteral("o campo texto %1 só se compara com texto entre aspas, e não com "
                                "%2 na posição %3")
                     .arg(def.name, describe(value), where));
        // A trailing asterisk asks for the rows that begin with the text before it.
        const bool prefix = value.text.endsWith(u'*');
        // 'abc*' becomes the prefix abc. Only one asterisk is removed, so 'abc**' looks for texts
        // beginning with abc*.
        return std::make_unique<TextEqualsNode>(column, prefix ? value.text.chopped(1) : value.text,
                                                prefix);
    }
    // Judged by content rather than token kind, so a quoted '10' passes for a numeric column while
    // 'abc' is refused.
    if (!toFloat(value.text) || value.text.endsWith(u'*'))
        fail(QStringLiteral("o campo numérico %1 não se compara com %2 na posição %3")
                 .arg(def.name, describe(value), where));
    // Stays empty when the number has no exact form in the column, which is a comparison no row
    // equals, not an error. 12.35 is 1235 cents: a Money column gets 1235, but an Integer one gets
    // nothing as 35 cents remain. 10 is 1000 cents, giving an Integer column 10.
    std::optional<qint64> stored;
    if (const auto exact = Dinheiro::deTexto(value.text)) {
        if (def.type == ColumnType::Money)
            stored = exact->centavos();
        else if (exact->centavos() % 100 == 0)
            stored = exact->centavos() / 100;
    }
    return std::make_unique<NumberEqualsNode>(column, stored);
}

FilterNodePtr FilterParser::like(int column, const FilterToken &pattern)
{
    const ColumnDef &def = m_columns[size_t(column)];
    if (def.type != ColumnType::Text)
        fail(QStringLiteral("LIKE só se aplica a campos texto, e %1 não é texto (posição %2)")
                 .arg(def.name, QString::number(pattern.position + 1)));
    return std::make_unique<LikeNode>(column, pattern.text);
}

int FilterParser::columnNamed(const FilterToken &name) const
{
    // The first match wins if names differ only in case. The index found is what the nodes use to
    // pick a row's column.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name.text, Qt::CaseInsensitive) == 0)
            return int(i);
    fail(QStringLiteral("campo %1 não encontrado (posição %2)")
             .arg(name.text, QString::number(name.position + 1)));
}

const FilterToken &FilterParser::takeValue()
{
    if (peek().kind != FilterToken::Kind::Text && peek().kind != FilterToken::Kind::Number)
        unexpected(QStringLiteral("um valor (número ou texto entre aspas)"));
    return take();
}

// Consumes the token only on a match, so callers can try one keyword after another. End is no
// Name, so it is never consumed here.
bool FilterParser::takeKeyword(const char *keyword)
{
    if (!isKeyword(peek(), keyword))
        return false;
    take();
    return true;
}

// Describes the token at m_next, so it must be called before the offending token is taken.
void FilterParser::unexpected(const QString &expected) const
{
    fail(QStringLiteral("esperado %1 na posição %2, encontrado %3")
             .arg(expected, QString::number(peek().position + 1), describe(peek())));
}

void FilterParser::fail(const QString &detail) const
{
    throw malformedFilter(m_filter, detail);
}

} // namespace mem
