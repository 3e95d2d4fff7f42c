/*
 * Decides whether a cell of a result table can be traced to journal lines, and words the refusal
 * when it cannot. What is known of a column comes from an empty table built from its definitions,
 * so the column checks need no computed figures. VerificaColuna comes first; VerificaLinha then
 * takes the computed table and relies on the column being one it has. Both report by throwing
 * ErroRastreio, and a normal return means the request passed.
 */
#include "CelulaQuadro.h"

#include "ErroRastreio.h"
#include "ExecucaoQuadro.h"
#include "MemTable.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"

#include <functional>

namespace {

// Its columns pass ColunasDeValor as amounts, yet no journal lines add up to them, so
// ColunaRastreavel and VerificaColuna each single this table out.
const QString kMinimo = QStringLiteral("cdsQ5B");

// A table of that name with its columns defined and no rows; null for another name.
std::unique_ptr<mem::MemTable> tabelaVazia(const QString &nome)
{
    // Built once, at the first call; the table itself is new at each call and belongs to the
    // caller.
    static const std::vector<std::pair<QString, std::function<void(mem::MemTable &)>>> definicoes = {
        {QStringLiteral("cdsQ1"), TEnsinoQ1::DefineColunas}, {QStringLiteral("cdsQ2"), TEnsinoQ2::DefineColunas},
        {QStringLiteral("cdsQ3"), TEnsinoQ3::DefineColunas}, {QStringLiteral("cdsQ5A"), TEnsinoQ5::DefineColunasA},
        {QStringLiteral("cdsQ5B"), TEnsinoQ5::DefineColunasB}, {QStringLiteral("cdsQ5C"), TEnsinoQ5::DefineColunasC},
    };
    for (const auto &[n, define] : definicoes) {
        if (n == nome) {
            auto t = std::make_unique<mem::MemTable>();
            define(*t);
            return t;
        }
    }
    return nullptr;
}

QString lista(const QStringList &nomes)
{
    // Protects last() below from an empty list: no names give an empty text and one name stands
    // alone, while three give "A, B ou C".
    if (nomes.size() < 2)
        return nomes.join(QString());
    return nomes.mid(0, nomes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + nomes.last();
}

} // namespace

const QLatin1String kSufixoPercentual("_PER");

bool ColunaPercentual(const QString &coluna)
{
    return coluna.endsWith(kSufixoPercentual);
}

QString ColunaDoPercentual(const QString &coluna)
{
    // An empty result tells the caller that the column is not a percentage.
    return ColunaPercentual(coluna) ? coluna.chopped(kSufixoPercentual.size()) : QString();
}

QStringList ColunasDeValor(const QString &tabela)
{
    QStringList colunas;
    // An unknown table name gives an empty list, not an error; otherwise the names keep the order
    // of the table's definition.
    if (const auto t = tabelaVazia(tabela))
        for (const mem::ColumnDef &c : t->columns())
            if (c.type == mem::ColumnType::Money && !ColunaPercentual(c.name))
                colunas << c.name;
    return colunas;
}

bool ColunaRastreavel(const QString &tabela, const QString &coluna)
{
    // The match is exact, case included, and an unknown table or column is simply false.
    return tabela != kMinimo && ColunasDeValor(tabela).contains(coluna);
}

QString NotaMinimo(const QString &coluna)
{
    // Named as the page prints them: the minimum's column and the revenues' total it comes from.
    const bool previsao = coluna == QLatin1String("VALOR1");
    // With revenues of 1000 the minimum is 150, while the journal lines behind it add up to 1000;
    // hence the note points to the total. A column other than VALOR1 gets the labels of VALOR2.
    return QStringLiteral("O valor \"%1\" da aplicação mínima constitucional é 15% do total das receitas de "
                          "impostos, não uma soma de lançamentos: os lançamentos são os do total \"%2\" das receitas "
                          "de impostos (Próprias, Transferências da União e do Estado), de que ele é 15%.")
        .arg(previsao ? QStringLiteral("Para o Exercício (Prev. Atualizada)") : QStringLiteral("Até o Período (Arrecadação)"),
             previsao ? QStringLiteral("Previsão Atualizada") : QStringLiteral("Arrecadação até o Período"));
}

// The checks go from the table to the column's kind, each relying on the ones before it, so the
// first that fails gives the most exact message.
void VerificaColuna(int quadro, const QString &tabela, const QString &coluna)
{
    QStringList nomes;
    for (const QString &n : NomesTabelasQuadro(quadro))
        nomes << n;
    if (!nomes.contains(tabela))
        throw ErroRastreio(
            QStringLiteral("A tabela %1 não é do Quadro %2 (use %3).").arg(tabela).arg(quadro).arg(lista(nomes)));
    // Dereferenced below without a test: each name NomesTabelasQuadro gives must also be in the
    // list of tabelaVazia, so a new table goes into both.
    const auto t = tabelaVazia(tabela);
    const QStringList valores = ColunasDeValor(tabela);
    bool existe = false;
    for (const mem::ColumnDef &c : t->columns())
        existe = existe || c.name == coluna;
    if (!existe)
        throw ErroRastreio(QStringLiteral("A tabela %1 não tem a coluna %2 (colunas de valor: %3).")
                               .arg(tabela, coluna, lista(valores)));
    // Must precede the test on valores, which leaves percentages out too and would refuse them
    // with the more general message.
    if (ColunaPercentual(coluna))
        throw ErroRastreio(QStringLiteral("A coluna %1 é um percentual, não uma soma de lançamentos "
                                          "(colunas de valor de %2: %3).")
                               .arg(coluna, tabela, lista(valores)));
    if (!valores.contains(coluna))
        throw ErroRastreio(QStringLiteral("A coluna %1 não é de valor: não há lançamentos que a componham "
                                          "(colunas de valor de %2: %3).")
                               .arg(coluna, tabela, lista(valores)));
    // Last, because the message repeats the column in a command for cdsQ5A, so it must already be
    // known as an amount.
    if (tabela == kMinimo)
        throw ErroRastreio(NotaMinimo(coluna) +
                           QStringLiteral(" Rastreie cada uma delas: quadros rastreio 5 --tabela cdsQ5A --linha N "
                                          "--coluna %1, com N de 1 a 3.")
                               .arg(coluna));
}

void VerificaLinha(const mem::MemTable &tabela, const CelulaQuadro &celula)
{
    // Rows count from 0 here and from 1 in the messages: in a table of 3 rows, linha 3 is refused
    // as row 4. This must come before the cell is read.
    if (celula.linha < 0 || celula.linha >= tabela.rowCount())
        throw ErroRastreio(QStringLiteral("A tabela %1 não tem a linha %2: tem %3 linha(s).")
                               .arg(celula.tabela)
                               .arg(celula.linha + 1)
                               .arg(tabela.rowCount()));
    // Only a null marks a title row; an amount of zero passes.
    if (tabela.value(celula.linha, celula.coluna).isNull())
        throw ErroRastreio(QStringLiteral("A linha %1 de %2 não tem valor na coluna %3: é um título.")
                               .arg(celula.linha + 1)
                               .arg(celula.tabela, celula.coluna));
}
