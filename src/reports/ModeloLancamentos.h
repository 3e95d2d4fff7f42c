#pragma once

#include "MemTable.h"

#include <QAbstractTableModel>

// A grid's view of a table of journal lines (LancamentosRastreados): read cell by cell as the view
// paints; DATAE as a date (with the time when it is not midnight), amounts in Brazilian form and
// right-aligned, a null as nothing. The table outlives the model and does not change under it.
class ModeloLancamentos : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeloLancamentos(const mem::MemTable &tabela, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const mem::MemTable &m_tabela;
    int m_datae;
};
