#include "TEnsinoQ3.h"

#include "ClassificacaoDiario.h"
#include "MontaLinhas.h"

#include <QStringList>
#include <vector>

namespace {

// The pieces the condition texts are made of; FIM stands for the run's end date.
enum class Peca { H1, H2, H3, H4, H5, H6, H7, H8, H9, FIM, C, F1, F2, F3, S1, S2, S3, S4, S5, S6, S7, E1, E2, M, K, I };

struct TextoPeca
{
    Peca peca;
    const char *texto;
};

const TextoPeca kPecas[] = {
    {Peca::H1, "WHERE (P.BALCO LIKE '522110100')   AND (P.DATAE <= "},
    {Peca::H2, "WHERE ((P.BALCO LIKE '5221%') AND (P.BALCO NOT LIKE '52213%'))  AND (P.DATAE <= "},
    {Peca::H3, "WHERE ((P.BALCO LIKE '62213%') OR (P.BALCO LIKE '853210000%') OR (P.BALCO LIKE '853220000%') OR "
               "(P.BALCO LIKE '853230000%') OR (P.BALCO LIKE '853240000%'))   AND (P.DATAE <= "},
    {Peca::H4, "WHERE ((P.BALCO LIKE '622130300') OR (P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853230000%') OR "
               "(P.BALCO LIKE '853240000%'))   AND (P.DATAE <= "},
    {Peca::H5, "WHERE ((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))   AND (P.DATAE <= "},
    {Peca::H6, "WHERE ((P.BALCO LIKE '5221%') AND (P.BALCO NOT LIKE '52213%'))   AND (P.DATAE <= "},
    {Peca::H7, "WHERE ((P.BALCO LIKE '62213%') OR (P.BALCO LIKE '853210000') OR (P.BALCO LIKE '853220000') OR "
               "(P.BALCO LIKE '853230000') OR (P.BALCO LIKE '853240000'))   AND (P.DATAE <= "},
    {Peca::H8, "WHERE ((P.BALCO LIKE '6221303%') OR (P.BALCO LIKE '6221304%') OR (P.BALCO LIKE '853230000%') OR "
               "(P.BALCO LIKE '853240000%'))  AND (P.DATAE <= "},
    {Peca::H9, "WHERE ((P.BALCO LIKE '6221304%') OR (P.BALCO LIKE '853240000'))   AND (P.DATAE <= "},
    {Peca::C, ") "},
    {Peca::F1, "  AND  (COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 10) "},
    {Peca::F2, "  AND  (COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 10)"},
    {Peca::F3, "  AND (COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 10) "},
    {Peca::S1, "  AND ((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) >= 301) "},
    {Peca::S2, "  AND ((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) >= 301)"},
    {Peca::S3, "  AND  (COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) <= 306) "},
    {Peca::S4, "  AND  (COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) <= 306)"},
    {Peca::S5, "  AND ((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) < 301) OR "
               "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) > 306)) "},
    {Peca::S6, "  AND ((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) < 361) OR "
               "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) > 368)) AND (P.IE <> 34) "},
    {Peca::S7, "  AND ((COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) < 361) OR "
               "(COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) > 368)) "},
    {Peca::E1, "  ) AND (P.IE <> 34) "},
    {Peca::E2, "  ) "},
    {Peca::M, "  AND ((D.MODALIDADE <> 71) AND (D.MODALIDADE <> 73) AND (D.MODALIDADE <> 74))"},
    {Peca::K, "  AND (COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) NOT LIKE '3.3.90.47.12%')"},
    {Peca::I, "  AND (P.IE <> 34) "},
};

using enum Peca;

struct SecaoQ3
{
    int quadro;
    int seq;
    const char *titulo;
    // Pieces of the condition text of each amount column, INICIAL to PAGO.
    std::array<std::vector<Peca>, TEnsinoQ3::kColunas> condicoes;
};

const SecaoQ3 kSecoes[] = {
    {1,
     1,
     "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE",
     {{
         {H1, FIM, C, F1, S1, S3, E1},
         {H2, FIM, C, F1, S1, S3, E1},
         {H3, FIM, C, F2, S2, S3, E2, M, K, I},
         {H4, FIM, C, F2, S2, S4, E2, M, K, I},
         {H5, FIM, C, F2, S2, S4, E2, M, K, I},
     }}},
    {2,
     3,
     "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES ATÍPICAS DA SAÚDE",
     {{
         {H1, FIM, C, F3, S5, S6},
         {H6, FIM, C, F3, S5, S6},
         {H7, FIM, C, F3, S5, S6, M, K, I},
         {H8, FIM, C, F3, S5, S7, M, K, I},
         {H9, FIM, C, F3, S5, S7, M, K, I},
     }}},
};

struct ItemConsulta
{
    const char *expressao;
    const char *apelido; // nullptr: the column keeps the expression's own name
};

// The statement's classification items, positions 1 to 11.
const ItemConsulta kItens[] = {
    {ClassificacaoDiario::kFuncao, "FUNCAO"},
    {ClassificacaoDiario::kSubfuncao, "SUBFUNCAO"},
    {"S.NOME", "FUNCAONOME"},
    {"P.FONGRUPO", nullptr},
    {"F.FONGRUPODESC", nullptr},
    {"COALESCE(P.VINGRUPO,'000')", "VINGRUPO"},
    {"COALESCE(P.VINCODIGO,'000')", "VINCODIGO"},
    {"V.VINCODIGONOME", nullptr},
    {ClassificacaoDiario::kCatec, "CATEC"},
    {"T.NOME", nullptr},
    {"D.MODALIDADE", "MODALIDADE"},
};

const char *const kDebitoMenosCredito = "CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2))";
const char *const kCreditoMenosDebito = ClassificacaoDiario::kCreditoMenosDebito;

struct ColunaValor
{
    const char *nome; // result column, and the alias of the statement's amount
    const char *montante;
};

// Appropriations are debit balances, expenses credit balances.
const ColunaValor kColunasValor[TEnsinoQ3::kColunas] = {
    {"INICIAL", kDebitoMenosCredito},   {"ATUALIZADO", kDebitoMenosCredito}, {"EMPENHADO", kCreditoMenosDebito},
    {"LIQUIDADO", kCreditoMenosDebito}, {"PAGO", kCreditoMenosDebito},
};

const char *const kFrom = ClassificacaoDiario::kFromComJuncoes;
const char *const kCauda = "GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ORDER BY 1,2,3,5,6,8";

// Columns copied as text from the statement row into a new line, besides QUADRO, SEQ and TITULO.
const char *const kCamposTexto[] = {"FUNCAO",       "SUBFUNCAO",  "FUNCAONOME", "FONGRUPO",
                                    "FONGRUPODESC", "VINGRUPO",   "VINCODIGO",  "VINCODIGONOME",
                                    "CATEC",        "MODALIDADE", "NOME"};

const char *textoDa(Peca peca)
{
    for (const TextoPeca &p : kPecas)
        if (p.peca == peca)
            return p.texto;
    Q_UNREACHABLE();
}

QString condicaoDe(const SecaoQ3 &s, TEnsinoQ3::Coluna coluna, const QString &dataFimSQL)
{
    QString texto;
    for (const Peca peca : s.condicoes[coluna])
        texto += peca == FIM ? dataFimSQL : QString::fromLatin1(textoDa(peca));
    return texto;
}

const SecaoQ3 *secao(int quadro)
{
    for (const SecaoQ3 &s : kSecoes)
        if (s.quadro == quadro)
            return &s;
    return nullptr;
}

} // namespace

FormatoLinhas TEnsinoQ3::FormatoLinha()
{
    FormatoLinhas f;
    f.chave = TEnsinoQ3::ChaveLinha;
    f.colunasChaveConsulta = f.chave.split(u';').mid(1);
    for (const ColunaValor &c : kColunasValor)
        f.colunasValor << QString::fromLatin1(c.nome);
    for (const char *campo : kCamposTexto)
        f.copias.emplace_back(QString::fromLatin1(campo), QString::fromLatin1(campo));
    return f;
}

namespace {

// The grouped statement of an amount column under a condition text.
InstrucaoAgrupada instrucao(TEnsinoQ3::Coluna coluna, const QString &condicao)
{
    QStringList itens;
    for (const ItemConsulta &item : kItens)
        itens << (item.apelido ? QStringLiteral("%1 AS \"%2\"")
                                     .arg(QString::fromLatin1(item.expressao), QString::fromLatin1(item.apelido))
                               : QString::fromLatin1(item.expressao));
    const ColunaValor &valor = kColunasValor[coluna];
    return {itens.join(QStringLiteral(", ")), QString::fromLatin1(valor.montante), QString::fromLatin1(valor.nome),
            QString::fromLatin1(kFrom),       condicao,                            QString::fromLatin1(kCauda)};
}

} // namespace

const QString TEnsinoQ3::ChaveLinha =
    QStringLiteral("QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC;MODALIDADE");

QString TEnsinoQ3::Condicao(int quadro, Coluna coluna)
{
    const SecaoQ3 *s = secao(quadro);
    return s ? condicaoDe(*s, coluna, parametros.DataFimSQL) : QString();
}

namespace {

std::vector<Passo> passosDaSecao(int quadro, const std::array<QString, TEnsinoQ3::kColunas> &condicoes)
{
    std::vector<Passo> passos;
    if (quadro < 1 || quadro > 4)
        return passos;
    for (int c = 0; c < TEnsinoQ3::kColunas; ++c) {
        if (condicoes[c].isEmpty())
            continue;
        passos.push_back({instrucao(TEnsinoQ3::Coluna(c), condicoes[c]), QString::fromLatin1(kColunasValor[c].nome),
                          c == TEnsinoQ3::INICIAL ? ModoPasso::Acrescenta : ModoPasso::Substitui});
    }
    return passos;
}

} // namespace

std::vector<PassoDaSecao> TEnsinoQ3::Passos(const ParametrosExecucao &p)
{
    std::vector<PassoDaSecao> passos;
    for (const SecaoQ3 &s : kSecoes) {
        std::array<QString, kColunas> condicoes;
        for (int c = 0; c < kColunas; ++c)
            condicoes[c] = condicaoDe(s, Coluna(c), p.DataFimSQL);
        for (Passo &passo : passosDaSecao(s.quadro, condicoes))
            passos.push_back({{s.quadro, s.seq, QString::fromUtf8(s.titulo)}, std::move(passo)});
    }
    return passos;
}

void TEnsinoQ3::MontaLinhas(int quadro, int seq, mem::MemTable &CDS, const QString &titulo,
                            const std::array<QString, kColunas> &condicoes, ConsultaClasse &cdsClasse)
{
    ::MontaLinhas(CDS, cdsClasse, FormatoLinha(), {quadro, seq, titulo}, passosDaSecao(quadro, condicoes),
                  parametros.Escala, parametros.instrucoes);
}

void TEnsinoQ3::DefineColunas(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("SEQ"), mem::ColumnType::Integer},
                    {QStringLiteral("FUNCAO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("SUBFUNCAO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("FUNCAONOME"), mem::ColumnType::Text, 70},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("FONGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("FONGRUPODESC"), mem::ColumnType::Text, 70},
                    {QStringLiteral("VINGRUPO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGO"), mem::ColumnType::Text, 3},
                    {QStringLiteral("VINCODIGONOME"), mem::ColumnType::Text, 70},
                    {QStringLiteral("CATEC"), mem::ColumnType::Text, 13},
                    {QStringLiteral("MODALIDADE"), mem::ColumnType::Text, 3},
                    {QStringLiteral("NOME"), mem::ColumnType::Text, 60},
                    {QStringLiteral("INICIAL"), mem::ColumnType::Float},
                    {QStringLiteral("ATUALIZADO"), mem::ColumnType::Float},
                    {QStringLiteral("EMPENHADO"), mem::ColumnType::Float},
                    {QStringLiteral("LIQUIDADO"), mem::ColumnType::Float},
                    {QStringLiteral("PAGO"), mem::ColumnType::Float}});
}

void TEnsinoQ3::GeraQuadro(mem::MemTable &CDS, ConsultaClasse &cdsClasse)
{
    DefineColunas(CDS);
    std::vector<SecaoComPassos> secoes;
    for (const SecaoQ3 &s : kSecoes) {
        std::array<QString, kColunas> condicoes;
        for (int c = 0; c < kColunas; ++c)
            condicoes[c] = Condicao(s.quadro, Coluna(c));
        secoes.push_back({{s.quadro, s.seq, QString::fromUtf8(s.titulo)}, passosDaSecao(s.quadro, condicoes)});
    }
    ::MontaSecoes(CDS, cdsClasse, FormatoLinha(), secoes, parametros.Escala, parametros.instrucoes);
    CDS.setIndex(ChaveLinha);
}
