/*
 * Serves a table's cells to a Qt view without copying rows: the counts come straight from the
 * table, and data picks alignment or text by the column's type, with DATAE found once at
 * construction.
 */
#include "ModeloLancamentos.h"

#include "DisplayFormat.h"

#include "FormatoConsulta.h"

ModeloLancamentos::ModeloLancamentos(const mem::MemTable &tabela, QObject *parent)
    : QAbstractTableModel(parent), m_tabela(tabela), m_datae(tabela.columnIndex(QStringLiteral("DATAE")))
{
}

int ModeloLancamentos::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children, so the model stays flat.
    return parent.isValid() ? 0 : m_tabela.rowCount();
}

int ModeloLancamentos::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tabela.columns().size());
}

QVariant ModeloLancamentos::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const bool valor = m_tabela.columns()[size_t(index.column())].type == mem::ColumnType::Float;
    if (role == Qt::TextAlignmentRole)
        return valor ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QVariant v = m_tabela.value(index.row(), index.column());
    if (v.isNull())
        return {};
    if (valor)
        return rpt::formatValue(v.toDouble(), QStringLiteral("#,0.00;-#,0.00"));
    if (index.column() == m_datae)
        return FormatoConsulta::data(v.toString());
    return v;
}

QVariant ModeloLancamentos::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range is checked before the cast to size_t, where -1 would become a huge index.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_tabela.columns()[size_t(section)].name;
}
