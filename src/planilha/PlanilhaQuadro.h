#pragma once

#include "MemTable.h"

#include <QString>
#include <vector>

// What heads every sheet of a Quadro's spreadsheet, as the printed page heads it.
struct CabecalhoPlanilha
{
    QString entidade; // the client's name
    QString anexo;    // "Anexo I"
    QString titulo;   // the report's title
    QString periodo;  // "Período: 01/01/2020  até  31/03/2020"
    QString unidade;  // "R$ 1" or "R$ 1000"
};

// Writes the spreadsheet of Quadro `quadro` (1, 2, 3 or 5) over its result tables, given in the
// order of NomesTabelasQuadro. Throws ErroPlanilha when the file cannot be written.
void GravaPlanilhaQuadro(const QString &arquivo, const CabecalhoPlanilha &cabecalho, int quadro,
                         const std::vector<const mem::MemTable *> &tabelas);
