/*
 * Presents a table held by reference as a read-only Qt model, formatting amounts and dates when a
 * cell is asked for and replacing the contents in two separate model resets.
 */
#include "ModeloConsulta.h"

#include "CdsConsulta.h"
#include "FormatoConsulta.h"


ModeloConsulta::ModeloConsulta(mem::MemTable &cds, QObject *parent) : QAbstractTableModel(parent), m_cds(cds)
{
    CdsConsulta::DefineColunas(m_cds);
}

void ModeloConsulta::recarrega(const std::function<void(mem::MemTable &)> &carga)
{
    beginResetModel();
    m_cds.clear();
    endResetModel();
    // Copied after the clearing, so it brings the columns without the old rows. The load fills
    // this copy, and an exception from it leaves m_cds empty with no reset left open.
    mem::MemTable nova = m_cds;
    carga(nova);
    // A second reset, because the row count changes again when the loaded table is moved in.
    beginResetModel();
    m_cds = std::move(nova);
    endResetModel();
}

int ModeloConsulta::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : m_cds.rowCount();
}

int ModeloConsulta::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : CdsConsulta::kColunas;
}

QVariant ModeloConsulta::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == CdsConsulta::EMPENHADO ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Null is answered before the switch, so a missing amount shows as blank rather than as zero.
    const QVariant valor = m_cds.value(index.row(), index.column());
    if (valor.isNull())
        return {};
    switch (index.column()) {
    case CdsConsulta::EMPENHADO:
        return FormatoConsulta::moeda(Dinheiro::deValor(valor));
    case CdsConsulta::DATAE:
        return FormatoConsulta::data(valor.toString());
    default:
        return valor;
    }
}

QVariant ModeloConsulta::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= CdsConsulta::kColunas)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_cds.columns()[size_t(section)].name;
}
