#pragma once

#include "FolhasQuadro.h"
#include "MemTable.h"

#include <QVariant>
#include <vector>

// One row of a sheet: a cell per column, a QString, a Dinheiro (amounts and percentages as the
// table stores them) or null for an empty cell.
struct LinhaFolha
{
    bool negrito = false;
    std::vector<QVariant> celulas;
};

struct FolhaMontada
{
    QString nome;
    std::vector<ColunaFolha> colunas; // captions resolved
    std::vector<LinhaFolha> linhas;
};

// The rows of a sheet over `tabela`, in the table's order, with the group headings, footers and
// total of `folha` between them. Sums are plain sums of the rows in order, null counting as 0, as
// the printed report adds them. Throws std::invalid_argument for a field the table lacks.
FolhaMontada MontaFolha(const FolhaQuadro &folha, const mem::MemTable &tabela);
