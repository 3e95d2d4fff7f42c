#include "TEnsinoQ1.h"

#include "MontaLinhasReceita.h"
#include "TotalizaLinha.h"

#include <array>
#include <vector>

namespace {

const CabecasReceita kCabecas = {
    "P.CODRE, R.NOMRE",
    "CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2))",
    "CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2))",
    "CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2))",
    "FROM CONDIA_TCE P LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') ",
    "GROUP BY P.CODRE, R.NOMRE ",
    "ATUALIZAD0",
};

// WHERE texts of each section, in pass order: initial forecast, updated forecast, collected, deductions.
struct SecaoQ1
{
    int seq;
    std::array<TextoWhere, 4> wheres;
};

const SecaoQ1 kSecoes[] = {
    {4,
     {{
         {" WHERE ((P.BALCO like '5211%') AND (P.BALCO not like '521120101'))  AND (P.CODRE like '11130311%' OR P.CODRE like '11130341%'  OR P.CODRE like '11180111%'  OR P.CODRE like '11180141%' OR P.CODRE like '11180231%') AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO like '521%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301')) AND (P.CODRE like '11130311%' OR P.CODRE like '11130341%'  OR P.CODRE like '11180111%'  OR P.CODRE like '11180141%' OR P.CODRE like '11180231%') AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE (P.BALCO like '621200000')  AND (P.CODRE like '11130311%' OR P.CODRE like '11130341%'  OR P.CODRE like '11180111%'  OR P.CODRE like '11180141%' OR P.CODRE like '11180231%' ) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO like '621320000') OR (P.BALCO like '621390000'))  AND (P.CODRE like '11130311%' OR P.CODRE like '11130341%'  OR P.CODRE like '11180111%'  OR P.CODRE like '11180141%' OR P.CODRE like '11180231%' ) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
     }}},
    {11,
     {{
         {" WHERE ((P.BALCO like '5211%') AND (P.BALCO not like '521120101'))  AND (P.CODRE like '11130313' OR P.CODRE like '11130319' OR P.CODRE like '11130343' OR P.CODRE like '111300349' OR P.CODRE like '11180113' OR P.CODRE like '11180119'  OR P.CODRE like '11180143%' OR P.CODRE like '11180149%' OR P.CODRE like '11180233%' OR P.CODRE like '11180239%') AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO like '521%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301'))  AND (P.CODRE like '11130313' OR P.CODRE like '11130319' OR P.CODRE like '11130343' OR P.CODRE like '111300349' OR P.CODRE like '11180113' OR P.CODRE like '11180119'  OR P.CODRE like '11180143%' OR P.CODRE like '11180149%' OR P.CODRE like '11180233%' OR P.CODRE like '11180239%') AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE (P.BALCO like '621200000')  AND (P.CODRE like '11130313' OR P.CODRE like '11130319' OR P.CODRE like '11130343' OR P.CODRE like '111300349' OR P.CODRE like '11180113' OR P.CODRE like '11180119'  OR P.CODRE like '11180143%' OR P.CODRE like '11180149%' OR P.CODRE like '11180233%' OR P.CODRE like '11180239%') AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO like '621320000') or (P.BALCO like '621390000'))  AND (P.CODRE like '11130313' OR P.CODRE like '11130319' OR P.CODRE like '11130343' OR P.CODRE like '111300349' OR P.CODRE like '11180113' OR P.CODRE like '11180119'  OR P.CODRE like '11180143%' OR P.CODRE like '11180149%' OR P.CODRE like '11180233%' OR P.CODRE like '11180239%') AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
     }}},
    {21,
     {{
         {" WHERE ((P.BALCO like '5211%') AND (P.BALCO not like '521120101')) AND  (P.CODRE LIKE '11130312%' OR P.CODRE LIKE '11130314%' OR P.CODRE LIKE '11130315%'  OR P.CODRE LIKE '11130316%' OR P.CODRE LIKE '11130317%' OR P.CODRE LIKE '11130318%'  OR P.CODRE LIKE '11130342%' OR P.CODRE LIKE '11130344%' OR P.CODRE LIKE '11130345%'  OR P.CODRE LIKE '11130346%' OR P.CODRE LIKE '11130347%' OR P.CODRE LIKE '11130348%' OR P.CODRE LIKE '11180112%'  OR P.CODRE LIKE '11180114%' OR P.CODRE LIKE '11180115%' OR P.CODRE LIKE '11180116%'  OR P.CODRE LIKE '11180117%' OR P.CODRE LIKE '11180118%' OR P.CODRE LIKE '11180142%'  OR P.CODRE LIKE '11180144%' OR P.CODRE LIKE '11180145%' OR P.CODRE LIKE '11180146%' OR P.CODRE LIKE '11180147%'  OR P.CODRE LIKE '11180148%' OR P.CODRE LIKE '11180232%' OR P.CODRE LIKE '11180234%'  OR P.CODRE LIKE '11180235%' OR P.CODRE LIKE '11180236%' OR P.CODRE LIKE '11180237%'  OR P.CODRE LIKE '11180238%')  AND (P.DATAE <= ",
          ") AND (P.IE <= 32)"},
         {" WHERE ((P.BALCO like '521%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301'))  AND  (P.CODRE LIKE '11130312%' OR P.CODRE LIKE '11130314%' OR P.CODRE LIKE '11130315%'  OR P.CODRE LIKE '11130316%' OR P.CODRE LIKE '11130317%' OR P.CODRE LIKE '11130318%'  OR P.CODRE LIKE '11130342%' OR P.CODRE LIKE '11130344%' OR P.CODRE LIKE '11130345%'  OR P.CODRE LIKE '11130346%' OR P.CODRE LIKE '11130347%' OR P.CODRE LIKE '11130348%' OR P.CODRE LIKE '11180112%'  OR P.CODRE LIKE '11180114%' OR P.CODRE LIKE '11180115%' OR P.CODRE LIKE '11180116%'  OR P.CODRE LIKE '11180117%' OR P.CODRE LIKE '11180118%' OR P.CODRE LIKE '11180142%'  OR P.CODRE LIKE '11180144%' OR P.CODRE LIKE '11180145%' OR P.CODRE LIKE '11180146%' OR P.CODRE LIKE '11180147%'  OR P.CODRE LIKE '11180148%' OR P.CODRE LIKE '11180232%' OR P.CODRE LIKE '11180234%'  OR P.CODRE LIKE '11180235%' OR P.CODRE LIKE '11180236%' OR P.CODRE LIKE '11180237%'  OR P.CODRE LIKE '11180238%')  AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE (P.BALCO LIKE '621200000') AND  (P.CODRE LIKE '11130312%' OR P.CODRE LIKE '11130314%' OR P.CODRE LIKE '11130315%'  OR P.CODRE LIKE '11130316%' OR P.CODRE LIKE '11130317%' OR P.CODRE LIKE '11130318%'  OR P.CODRE LIKE '11130342%' OR P.CODRE LIKE '11130344%' OR P.CODRE LIKE '11130345%'  OR P.CODRE LIKE '11130346%' OR P.CODRE LIKE '11130347%' OR P.CODRE LIKE '11130348%' OR P.CODRE LIKE '11180112%'  OR P.CODRE LIKE '11180114%' OR P.CODRE LIKE '11180115%' OR P.CODRE LIKE '11180116%'  OR P.CODRE LIKE '11180117%' OR P.CODRE LIKE '11180118%' OR P.CODRE LIKE '11180142%'  OR P.CODRE LIKE '11180144%' OR P.CODRE LIKE '11180145%' OR P.CODRE LIKE '11180146%' OR P.CODRE LIKE '11180147%'  OR P.CODRE LIKE '11180148%' OR P.CODRE LIKE '11180232%' OR P.CODRE LIKE '11180234%'  OR P.CODRE LIKE '11180235%' OR P.CODRE LIKE '11180236%' OR P.CODRE LIKE '11180237%'  OR P.CODRE LIKE '11180238%')  AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO LIKE '621320000') OR (P.BALCO LIKE '621390000')) AND  (P.CODRE LIKE '11130312%' OR P.CODRE LIKE '11130314%' OR P.CODRE LIKE '11130315%'  OR P.CODRE LIKE '11130316%' OR P.CODRE LIKE '11130317%' OR P.CODRE LIKE '11130318%'  OR P.CODRE LIKE '11130342%' OR P.CODRE LIKE '11130344%' OR P.CODRE LIKE '11130345%'  OR P.CODRE LIKE '11130346%' OR P.CODRE LIKE '11130347%' OR P.CODRE LIKE '11130348%' OR P.CODRE LIKE '11180112%'  OR P.CODRE LIKE '11180114%' OR P.CODRE LIKE '11180115%' OR P.CODRE LIKE '11180116%'  OR P.CODRE LIKE '11180117%' OR P.CODRE LIKE '11180118%' OR P.CODRE LIKE '11180142%'  OR P.CODRE LIKE '11180144%' OR P.CODRE LIKE '11180145%' OR P.CODRE LIKE '11180146%' OR P.CODRE LIKE '11180147%'  OR P.CODRE LIKE '11180148%' OR P.CODRE LIKE '11180232%' OR P.CODRE LIKE '11180234%'  OR P.CODRE LIKE '11180235%' OR P.CODRE LIKE '11180236%' OR P.CODRE LIKE '11180237%'  OR P.CODRE LIKE '11180238%')  AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
     }}},
    {32,
     {{
         {" WHERE ((P.BALCO like '5211%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301'))  AND ((P.CODRE LIKE '17180121%') OR (P.CODRE LIKE '17180151%') OR (P.CODRE LIKE '171806%')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32)"},
         {" WHERE ((P.BALCO like '521%') AND (P.BALCO not like '521120101')) AND ((P.CODRE LIKE '17180121%') OR (P.CODRE LIKE '17180151%') OR (P.CODRE LIKE '171806%')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE (P.BALCO LIKE '621200000') AND ((P.CODRE LIKE '17180121%') OR (P.CODRE LIKE '17180151%') OR (P.CODRE LIKE '171806%')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO LIKE '621320000') OR (P.BALCO LIKE '621390000')) AND ((P.CODRE LIKE '17180121%') OR (P.CODRE LIKE '17180151%') OR (P.CODRE LIKE '171806%')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
     }}},
    {41,
     {{
         {" WHERE ((P.BALCO like '5211%') AND (P.BALCO not like '521120101')) AND ((P.CODRE LIKE '17280111%') OR (P.CODRE LIKE '17280121%') OR (P.CODRE LIKE '17280131%')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO like '521%') AND (P.BALCO not like '521120101') AND (P.BALCO not like '521210301'))  AND ((P.CODRE LIKE '17280111%') OR (P.CODRE LIKE '17280121%') OR (P.CODRE LIKE '17280131%')) AND (P.DATAE <= ",
          ") AND (P.BALCO NOT LIKE '29113%') AND (P.IE <= 32) "},
         {" WHERE (P.BALCO LIKE '621200000') AND ((P.CODRE LIKE '17280111') OR (P.CODRE LIKE '17280121') OR (P.CODRE LIKE '17280131')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
         {" WHERE ((P.BALCO LIKE '621320000') OR (P.BALCO LIKE '621390000')) AND ((P.CODRE LIKE '17280111%') OR (P.CODRE LIKE '17280121%') OR (P.CODRE LIKE '17280131%')) AND (P.DATAE <= ",
          ") AND (P.IE <= 32) "},
     }}},
};

const SecaoQ1 &secao(int seq)
{
    for (const SecaoQ1 &s : kSecoes)
        if (s.seq == seq)
            return s;
    Q_UNREACHABLE();
}

enum class Operacao { Cabecalho, Secao, Subtotal };

struct Etapa
{
    Operacao operacao;
    int seq;
    const char *texto; // title, or the subtotal's expression
};

const QString kPrefixoDetalhe = QStringLiteral("           "); // eleven blanks

const Etapa kEtapas[] = {
    {Operacao::Cabecalho, 1, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"},
    {Operacao::Cabecalho, 2, "    PROPRIOS"},
    {Operacao::Cabecalho, 3, "       IMPOSTOS"},
    {Operacao::Secao, 4, nullptr},
    {Operacao::Subtotal, 3, "4+"},
    {Operacao::Cabecalho, 10, "       DÍVIDA ATIVA DE IMPOSTOS"},
    {Operacao::Secao, 11, nullptr},
    {Operacao::Subtotal, 10, "11+"},
    {Operacao::Cabecalho, 20, "       JUROS E MULTAS DE IMPOSTOS E DE DÍVIDA ATIVA DE IMPOSTOS"},
    {Operacao::Secao, 21, nullptr},
    {Operacao::Subtotal, 20, "21+"},
    {Operacao::Subtotal, 2, "3+10+20+"},
    {Operacao::Cabecalho, 30, "    TRANSFERÊNCIAS"},
    {Operacao::Cabecalho, 31, "       FEDERAIS"},
    {Operacao::Secao, 32, nullptr},
    {Operacao::Subtotal, 31, "32+"},
    {Operacao::Cabecalho, 40, "       ESTADUAIS"},
    {Operacao::Secao, 41, nullptr},
    {Operacao::Subtotal, 40, "41+"},
    {Operacao::Subtotal, 30, "31+40+"},
    {Operacao::Cabecalho, 50, "TOTAL DE RECEITAS"},
    {Operacao::Subtotal, 50, "2+30+"},
};

} // namespace

FormatoLinhas TEnsinoQ1::FormatoDetalhe()
{
    FormatoLinhas f;
    f.chave = QStringLiteral("QUADRO;RECEITA");
    f.colunasChaveConsulta = {QStringLiteral("CODRE")};
    f.colunasValor = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"), QStringLiteral("ACUMULADO")};
    f.copias = {{QStringLiteral("RECEITA"), QStringLiteral("CODRE")}};
    f.colunasTitulo = {QStringLiteral("CODRE"), QStringLiteral("NOMRE")};
    f.titulo = [](const Secao &secao, const QStringList &textos) {
        return secao.titulo + textos[0] + QStringLiteral(" - ") + textos[1];
    };
    return f;
}

std::vector<PassoDaSecao> TEnsinoQ1::Passos(const ParametrosExecucao &p)
{
    std::vector<PassoDaSecao> passos;
    for (const SecaoQ1 &s : kSecoes)
        for (Passo &passo : PassosReceita(kCabecas, s.wheres, p))
            passos.push_back({{1, s.seq, kPrefixoDetalhe}, std::move(passo)});
    return passos;
}

std::vector<std::pair<int, QString>> TEnsinoQ1::Subtotais()
{
    std::vector<std::pair<int, QString>> subtotais;
    for (const Etapa &etapa : kEtapas)
        if (etapa.operacao == Operacao::Subtotal)
            subtotais.emplace_back(etapa.seq, QString::fromUtf8(etapa.texto));
    return subtotais;
}

void TEnsinoQ1::DefineColunas(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("SEQ"), mem::ColumnType::Integer},
                    {QStringLiteral("RECEITA"), mem::ColumnType::Text, 13},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("PREV_INICIAL"), mem::ColumnType::Float},
                    {QStringLiteral("PREV_ATUAL"), mem::ColumnType::Float},
                    {QStringLiteral("ACUMULADO"), mem::ColumnType::Float}});
}

void TEnsinoQ1::GeraQuadro(mem::MemTable &CDS, ConsultaClasse &cdsClasse)
{
    DefineColunas(CDS);
    const FormatoLinhas formato = FormatoDetalhe();

    // Unified, the sections share one statement: they differ from one another only in WHERE texts.
    std::vector<Passo> passos;
    std::vector<size_t> inicioSecao;
    if (parametros.instrucoes == Instrucoes::Unificadas) {
        for (const SecaoQ1 &s : kSecoes) {
            inicioSecao.push_back(passos.size());
            for (Passo &p : PassosReceita(kCabecas, s.wheres, parametros))
                passos.push_back(std::move(p));
        }
        inicioSecao.push_back(passos.size());
    }
    const std::vector<fb::ResultSet> resultados =
        passos.empty() ? std::vector<fb::ResultSet>() : ResultadosUnificados(cdsClasse, passos);

    for (const Etapa &etapa : kEtapas) {
        switch (etapa.operacao) {
        case Operacao::Cabecalho:
            MontaLinhasReceita(CDS, cdsClasse, formato, {1, etapa.seq, QString::fromUtf8(etapa.texto)}, kCabecas, {},
                               parametros);
            break;
        case Operacao::Secao:
            if (passos.empty()) {
                MontaLinhasReceita(CDS, cdsClasse, formato, {1, etapa.seq, kPrefixoDetalhe}, kCabecas,
                                   secao(etapa.seq).wheres, parametros);
                break;
            }
            for (size_t s = 0; s < std::size(kSecoes); ++s)
                if (kSecoes[s].seq == etapa.seq)
                    for (size_t i = inicioSecao[s]; i < inicioSecao[s + 1]; ++i)
                        AplicaPasso(CDS, resultados[i], formato, {1, etapa.seq, kPrefixoDetalhe}, passos[i],
                                    parametros.Escala);
            break;
        case Operacao::Subtotal:
            TotalizaLinha(QStringLiteral("SEQ"), etapa.seq, QString::fromUtf8(etapa.texto), CDS);
            break;
        }
    }
    CDS.setIndex(QStringLiteral("QUADRO;SEQ;RECEITA"));
}
