/*
 * Presents a table the model owns through a chosen list of columns, each pointing to a table
 * column and carrying a title and a format. Calls speak of grid columns, and m_colunas translates
 * these to table columns before m_linhas is read. Contents and columns are replaced together by
 * mostra, which must come before total, valor or texto is called with a column.
 */
#include "ModeloGrade.h"

#include "FormatoConsulta.h"

#include <cmath>
#include <stdexcept>

ModeloGrade::ModeloGrade(QObject *parent) : QAbstractTableModel(parent) {}

void ModeloGrade::mostra(mem::MemTable linhas, std::vector<ColunaGrade> colunas)
{
    // Checked before the reset begins, so a refused call changes nothing and later reads can index
    // without checking.
    for (const ColunaGrade &c : colunas)
        if (c.campo < 0 || size_t(c.campo) >= linhas.columns().size())
            throw std::invalid_argument("a grade mostra uma coluna que a tabela de lançamentos não tem");
    beginResetModel();
    m_linhas = std::move(linhas);
    m_colunas = std::move(colunas);
    endResetModel();
}

void ModeloGrade::limpa()
{
    // The rows go but m_colunas stays, so the headings remain on screen.
    beginResetModel();
    m_linhas.clear();
    endResetModel();
}

Dinheiro ModeloGrade::total(int coluna) const
{
    // The sum is asked for by column name, hence the way from grid column to table column to its
    // name.
    return m_linhas.sum(m_linhas.columns()[size_t(m_colunas[size_t(coluna)].campo)].name);
}

QVariant ModeloGrade::valor(int linha, int coluna) const
{
    return m_linhas.value(linha, m_colunas[size_t(coluna)].campo);
}

QString ModeloGrade::texto(int linha, int coluna) const
{
    const QVariant valor = this->valor(linha, coluna);
    if (valor.isNull())
        return {};
    // Whole numbers and plain text need no special format and fall through to the stored value's
    // own text.
    switch (m_colunas[size_t(coluna)].formato) {
    case FormatoColuna::Valor:
        return FormatoConsulta::valor(Dinheiro::deValor(valor));
    case FormatoColuna::Moeda:
        return FormatoConsulta::moeda(Dinheiro::deValor(valor));
    case FormatoColuna::Data:
        return FormatoConsulta::data(valor.toString());
    case FormatoColuna::Inteiro:
    case FormatoColuna::Texto:
        break;
    }
    return valor.toString();
}

int ModeloGrade::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_linhas.rowCount();
}

int ModeloGrade::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloGrade::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole) {
        const FormatoColuna f = m_colunas[size_t(index.column())].formato;
        // Numbers line up on the right, amounts and whole numbers alike; dates and text go left.
        const bool direita = DeValor(f) || f == FormatoColuna::Inteiro;
        return QVariant(direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return {};
    return texto(index.row(), index.column());
}

QVariant ModeloGrade::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings, other roles and sections out of range go to the base class, so the index below
    // is within m_colunas.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= int(m_colunas.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_colunas[size_t(section)].titulo;
}
