#pragma once

#include "DescricaoOpcoes.h"
#include "ParametrosExecucao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The quadros command line:
//   quadros <1|2|3|5> --fim DD/MM/AAAA [--inicio DD/MM/AAAA] [--escala 1|1000]
//           [--formato csv|json] [--pdf ARQUIVO] [--xlsx ARQUIVO] [--config PASTA]
//           [--instrucoes unificadas|especificadas]
struct OpcoesQuadros
{
    int quadro = 0;
    QDate inicio; // printed in the period caption only; the fiscal year's 1 January when absent
    QDate fim;
    int escala = 1;
    QString formato = QStringLiteral("csv");
    QString pdf;
    QString xlsx;
    QString config;
    std::optional<Instrucoes> instrucoes; // TELV_INSTRUCOES decides when absent

    // Parses the arguments after the program name; on bad usage returns nothing and sets `erro`.
    static std::optional<OpcoesQuadros> interpreta(const QStringList &argumentos, QString &erro);
    // The run from arguments read by a description that holds this form's options (the trace's
    // does, but for --pdf and --xlsx).
    static std::optional<OpcoesQuadros> deArgumentos(const ArgumentosLidos &argumentos, QString &erro);
    static const DescricaoForma &descricao();
    static QString uso() { return descricao().uso(); }
};
