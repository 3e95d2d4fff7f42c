#pragma once

#include "ColunaGrade.h"
#include "Andamento.h"
#include "MemTable.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class FabricaTelaEspera;
class Mensagens;
class ModeloGrade;
class QLabel;
class QPushButton;
class QTableView;

// A list of journal lines (the lines behind a figure, or those a diagnostic finds): the grid,
// read-only with whole-row selection, the line count and the totals of the summed columns under
// it, and its export as CSV or spreadsheet. Keyboard: the grid takes the focus first; Tab goes on
// to the two export buttons (Alt+C, Alt+P).
//
// Exports run behind `espera`'s wait screen, which can cancel them; failures are caught here and
// shown through `mensagens`, as is the confirmation.
class GradeLancamentos : public QWidget
{
    Q_OBJECT

public:
    GradeLancamentos(Mensagens &mensagens, FabricaTelaEspera &espera, QWidget *parent = nullptr);

    // Shows `linhas` (LinhasDiario's columns, then any of the caller's) with `colunas`.
    // `titulo` heads the spreadsheet and names the export files. Throws std::invalid_argument
    // when the table has fewer columns than `colunas`.
    void mostra(mem::MemTable linhas, std::vector<ColunaGrade> colunas, const QString &titulo);
    void limpa();

    const ModeloGrade &modelo() const { return *m_modelo; }
    QTableView *tabela() const { return m_tabela; }
    QLabel *resumo() const { return m_resumo; }
    QPushButton *botaoCsv() const { return m_csv; }
    QPushButton *botaoPlanilha() const { return m_planilha; }

    // Asks where to save (a suggested name and a file filter in); an empty answer cancels. A save
    // dialog unless replaced.
    std::function<QString(const QString &sugestao, const QString &filtro)> escolheArquivo;

public slots:
    void exportaCsv();
    void exportaPlanilha();

private:
    void atualizaResumo();
    void ajustaLarguras();
    void exporta(const QString &extensao, const QString &filtro,
                 const std::function<void(const QString &, proc::Andamento *)> &grava);

    Mensagens &m_mensagens;
    FabricaTelaEspera &m_espera;
    ModeloGrade *m_modelo;
    QTableView *m_tabela;
    QLabel *m_resumo;
    QPushButton *m_csv;
    QPushButton *m_planilha;
    QString m_titulo;
};
