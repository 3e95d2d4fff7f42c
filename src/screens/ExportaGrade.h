#pragma once

#include "Andamento.h"

#include <QString>
#include <QStringList>

class ModeloGrade;

// A grid as files, its columns with their captions, in the grid's order, and a last row "TOTAL"
// (in the column ColunaGrade::rotuloDoTotal marks, else the first) with the sums of the summed
// columns when it has any. Both are written beside
// their target and renamed into place when complete; a failure throws std::runtime_error (its
// text in Portuguese) and leaves the target as it was. `andamento`, when given, is told how many
// lines are done and asked whether to go on: a cancel (proc::OperacaoCancelada) also leaves the
// target as it was.

// CSV as ArquivoCsv writes it: dates dd/mm/aaaa, amounts with a decimal comma and no grouping.
void ExportaGradeCsv(const ModeloGrade &grade, const QString &caminho,
                           proc::Andamento *andamento = nullptr);

// An .xlsx workbook of one sheet `folha` headed by the lines of `cabecalho`: amounts and integers
// as numbers, dates and codes as texts.
void ExportaGradeXlsx(const ModeloGrade &grade, const QString &folha, const QStringList &cabecalho,
                            const QString &caminho, proc::Andamento *andamento = nullptr);
