#pragma once

#include "ColunaGrade.h"
#include "MemTable.h"

#include <QAbstractTableModel>
#include <vector>

// A grid's view of its table (the query's, the journal lines'): one column per ColunaGrade, over
// the table column it names, read cell by cell as the view paints (a million lines cost no object
// per cell). Owns the table it shows.
class ModeloGrade : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeloGrade(QObject *parent = nullptr);

    // Shows `linhas` with `colunas`; throws std::invalid_argument (and keeps what it showed) when
    // a ColunaGrade names a column the table does not have.
    void mostra(mem::MemTable linhas, std::vector<ColunaGrade> colunas);
    void limpa();

    const mem::MemTable &linhas() const { return m_linhas; }
    const std::vector<ColunaGrade> &colunas() const { return m_colunas; }
    // The sum of column `coluna` over all lines, added exactly in cents, null counting as 0.
    Dinheiro total(int coluna) const;
    // The stored value under grid column `coluna`.
    QVariant valor(int linha, int coluna) const;
    // A cell as the grid shows it; empty for null.
    QString texto(int linha, int coluna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    mem::MemTable m_linhas;
    std::vector<ColunaGrade> m_colunas;
};
