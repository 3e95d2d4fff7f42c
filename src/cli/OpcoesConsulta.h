#pragma once

#include "DescricaoOpcoes.h"
#include "FiltrosConsulta.h"

#include <QString>
#include <QStringList>
#include <optional>

// The command line of the conference query (after the word "consulta"):
//   quadros consulta [--conta T] [--catec T] [--de DD/MM/AAAA] [--ate DD/MM/AAAA] [--funcao N]
//                    [--sub1 N] [--sub2 N] [--fongrupo T] [--vingrupo T] [--vincodigo T]
//                    [--formato csv|json] [--config PASTA]
// As on the screen, the date range needs both dates and --sub1 alone is that one subfunction.
struct OpcoesConsulta
{
    FiltrosConsulta filtros;
    QString formato = QStringLiteral("csv");
    QString config;

    // On bad usage returns nothing and sets `erro`. Whether the function and subfunctions are
    // numbers is the statement's check, made before connecting.
    static std::optional<OpcoesConsulta> interpreta(const QStringList &argumentos, QString &erro);
    static const DescricaoForma &descricao();
    static QString uso() { return descricao().uso(); }
};
