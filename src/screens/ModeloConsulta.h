#pragma once

#include "MemTable.h"

#include <QAbstractTableModel>
#include <functional>

// The grid's view of cdsConsulta: reads the in-memory table cell by cell as the view paints, so a
// whole year's groups cost no object per cell. Titles are the column names; DATAE shows as a
// date (with the time when it is not midnight), EMPENHADO as Brazilian currency, right-aligned.
// The table belongs to the screen and outlives the model; it changes only through recarrega.
class ModeloConsulta : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeloConsulta(mem::MemTable &cds, QObject *parent = nullptr);

    // Empties the table, then fills it with what `carga` puts in a table of the same columns,
    // telling the view each time. `carga` may run off the window's thread meanwhile: the view
    // reads only the emptied table. When `carga` throws, the table is left empty and the
    // exception goes on.
    void recarrega(const std::function<void(mem::MemTable &)> &carga);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    mem::MemTable &m_cds;
};
