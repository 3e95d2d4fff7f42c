/*
 * Traces a figure of a result table back to the journal lines behind it. Rastreia turns the
 * requested cells into signed detail cells of Quadro 1, 2 or 3, following subtotals and Quadro 5's
 * filters down to them, and RastreiaDetalhes then reads their lines. The result keeps both the
 * figure as the table holds it and the total of the lines. From these DifereSoPeloArredondamento
 * tells whether rounding accounts for a gap, while ResumoPorOrigem groups the lines by pass.
 */
#include "RastreioQuadro.h"

#include "CelulaQuadro.h"
#include "ErroRastreio.h"
#include "ContextoExecucao.h"
#include "RastreioDetalhes.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"
#include "TotalizaLinha.h"

#include <QHash>

namespace {

// The detail cells a Quadro 1 row is made of: itself, or the operands of the subtotal written into
// it, followed down to the detail rows with their signs.
void parcelasQuadro1(const DescricaoQuadro &d, const mem::MemTable &q1, int linha, const QString &coluna, int sinal,
                     std::vector<ParcelaDetalhe> &parcelas)
{
    const int seq = int(q1.value(linha, QStringLiteral("SEQ")).toLongLong());
    for (const EtapaQuadro &etapa : d.etapas) {
        // The subtotal is written into the first row of its SEQ.
        if (etapa.tipo != EtapaQuadro::Tipo::Subtotal || etapa.secao.seq != seq ||
            q1.locate(QStringLiteral("SEQ"), {seq}) != linha)
            continue;
        const QString &expressao = etapa.expressao;
        for (const auto &[operando, operador] : OperandosExpressao(expressao)) {
            if (operador != u'+' && operador != u'-')
                throw ErroRastreio(QStringLiteral("O valor vem de um produto ou quociente (%1), não de uma soma "
                                                  "de lançamentos.")
                                       .arg(expressao));
            // Signs multiply on the way down: in A - B, where B is itself C - D, D arrives with
            // sinal -1 and operator '-', so it counts +1.
            const int s = operador == u'+' ? sinal : -sinal;
            // An operand is a SEQ and can match several rows, each followed in turn. The descent
            // ends only if no subtotal leads back to its own SEQ.
            for (int r : q1.rowsMatching(QStringLiteral("SEQ = ") + operando))
                parcelasQuadro1(d, q1, r, coluna, s, parcelas);
        }
        // The subtotal's own cell is not added, since its operands already stand for it and its
        // lines would count twice.
        return;
    }
    if (!q1.value(linha, coluna).isNull()) // a heading without amounts adds nothing
        parcelas.push_back({linha, coluna, sinal});
}

Dinheiro soma(const mem::MemTable &t, const FiguraQuadro &f)
{
    Dinheiro total;
    for (int r = f.primeira; r < f.fim; ++r)
        total += Dinheiro::deValor(t.value(r, f.coluna));
    return total;
}

// The Quadro the run computed on its way (in `tabelas` under its table's name), or computed again
// under the same parameters into `calculado`.
const mem::MemTable &intermediario(const std::map<QString, const mem::MemTable *> &tabelas, const QString &nome,
                                   void (*gera)(mem::MemTable &, ContextoExecucao &), ConsultaClasse &consulta,
                                   const ParametrosExecucao &parametros, mem::MemTable &calculado)
{
    // A null pointer in the map counts as a table that was not computed.
    const auto t = tabelas.find(nome);
    if (t != tabelas.end() && t->second)
        return *t->second;
    // From here the returned reference is to `calculado`, so the caller must keep that table alive
    // as long as it uses the result.
    ContextoExecucao contexto(consulta, parametros);
    gera(calculado, contexto);
    return calculado;
}

const mem::MemTable &tabelaDe(const std::map<QString, const mem::MemTable *> &tabelas, const QString &nome)
{
    const auto t = tabelas.find(nome);
    if (t == tabelas.end() || !t->second)
        throw ErroRastreio(QStringLiteral("A tabela %1 não foi calculada.").arg(nome));
    return *t->second;
}

} // namespace

ResultadoRastreio Rastreia(int quadro, const ParametrosExecucao &parametros,
                           const std::map<QString, const mem::MemTable *> &tabelas, const FiguraQuadro &pedida,
                           ConsultaClasse &consulta, fb::Attachment &conexao)
{
    ResultadoRastreio resultado;
    resultado.escala = parametros.Escala;
    FiguraQuadro figura = pedida;
    // A cdsQ5B amount is traced as the whole column of the same name in cdsQ5A, so the requested
    // rows are replaced and `valor` becomes that column's sum.
    if (figura.tabela == QLatin1String("cdsQ5B") && ColunasDeValor(figura.tabela).contains(figura.coluna)) {
        resultado.nota = NotaMinimo(figura.coluna);
        figura = {QStringLiteral("cdsQ5A"), 0, tabelaDe(tabelas, QStringLiteral("cdsQ5A")).rowCount(), figura.coluna};
    } else {
        VerificaColuna(quadro, figura.tabela, figura.coluna);
    }
    const mem::MemTable &tabela = tabelaDe(tabelas, figura.tabela);
    // `fim` is exclusive and rows count from 0, so only `primeira` gets + 1 in the message: 2 and
    // 5 read as rows 3 to 5.
    if (figura.fim - figura.primeira == 1)
        VerificaLinha(tabela, {figura.tabela, figura.primeira, figura.coluna});
    else if (figura.primeira < 0 || figura.primeira >= figura.fim || figura.fim > tabela.rowCount())
        throw ErroRastreio(QStringLiteral("A tabela %1 não tem as linhas %2 a %3.")
                               .arg(figura.tabela)
                               .arg(figura.primeira + 1)
                               .arg(figura.fim));
    resultado.valor = soma(tabela, figura);
    DefineColunasRastreio(resultado.lancamentos);

    std::vector<ParcelaDetalhe> parcelas;
    const QString fim = parametros.DataFimSQL();
    if (quadro == 1) {
        const DescricaoQuadro d = TEnsinoQ1::Descricao(fim);
        // A range holding both a subtotal and its operands lists the operands' lines twice,
        // matching soma, which adds both rows.
        for (int r = figura.primeira; r < figura.fim; ++r)
            parcelasQuadro1(d, tabela, r, figura.coluna, 1, parcelas);
        RastreiaDetalhes(conexao, d, tabela, parcelas, resultado.lancamentos);
    } else if (quadro == 2 || quadro == 3) {
        for (int r = figura.primeira; r < figura.fim; ++r)
            parcelas.push_back({r, figura.coluna, 1});
        RastreiaDetalhes(conexao, quadro == 2 ? TEnsinoQ2::Descricao(fim) : TEnsinoQ3::Descricao(fim), tabela, parcelas,
                         resultado.lancamentos);
    } else if (figura.tabela == QLatin1String("cdsQ5A")) {
        // Quadro 1's rows the figure comes from.
        mem::MemTable calculado;
        const mem::MemTable &q1 =
            intermediario(tabelas, QStringLiteral("cdsQ1"), TEnsinoQ1::GeraQuadro, consulta, parametros, calculado);
        const DescricaoQuadro d = TEnsinoQ1::Descricao(fim);
        const QString coluna =
            figura.coluna == QLatin1String("VALOR1") ? QStringLiteral("PREV_ATUAL") : QStringLiteral("ACUMULADO");
        const auto &linhas = TEnsinoQ5::LinhasReceita();
        // Rows past the end of LinhasReceita have no filter and add no parcels.
        for (int r = figura.primeira; r < figura.fim && r < int(linhas.size()); ++r)
            for (int linha : q1.rowsMatching(QString::fromUtf8(linhas[size_t(r)].filtroQuadro1)))
                parcelasQuadro1(d, q1, linha, coluna, 1, parcelas);
        RastreiaDetalhes(conexao, d, q1, parcelas, resultado.lancamentos);
    } else {
        mem::MemTable calculado;
        const mem::MemTable &q3 =
            intermediario(tabelas, QStringLiteral("cdsQ3"), TEnsinoQ3::GeraQuadro, consulta, parametros, calculado);
        const bool dotacao = figura.coluna == QLatin1String("DOTACAO");
        const QString coluna = dotacao ? QStringLiteral("ATUALIZADO") : figura.coluna;
        const auto &linhas = TEnsinoQ5::LinhasDespesa();
        // Rows 1 to 3 sum their filters; the last row is the first less the others.
        const auto somaLinha = [&](size_t r, int sinal) {
            // A null filter means the row takes nothing from Quadro 3 for this column.
            const char *filtro = dotacao ? linhas[r].filtroDotacao : linhas[r].filtroDespesas;
            if (!filtro)
                return;
            for (int linha : q3.rowsMatching(QString::fromUtf8(filtro)))
                parcelas.push_back({linha, coluna, sinal});
        };
        // With three filters, row index 3 yields signs +1, -1, -1. Over a range of all four rows,
        // the second and third rows' lines appear with both signs and cancel in the total, yet
        // stay listed. For DOTACAO the last row adds nothing.
        for (int r = figura.primeira; r < figura.fim; ++r) {
            if (r < int(linhas.size()))
                somaLinha(size_t(r), 1);
            else if (!dotacao)
                for (size_t l = 0; l < linhas.size(); ++l)
                    somaLinha(l, l == 0 ? 1 : -1);
        }
        RastreiaDetalhes(conexao, TEnsinoQ3::Descricao(fim), q3, parcelas, resultado.lancamentos);
    }
    // VALOR is in unscaled money, while `valor` is in the table's scale, so the two compare only
    // through `escala`.
    resultado.total = resultado.lancamentos.sum(QStringLiteral("VALOR"));
    // Each detail value was rounded when stored; Quadro 5's sums of them are exact.
    resultado.arredondamentos = int(parcelas.size());
    return resultado;
}

bool DifereSoPeloArredondamento(const ResultadoRastreio &r)
{
    // At scale 1 no division took place, so rounding cannot explain a gap.
    if (r.escala == 1)
        return false;
    // |total / escala - valor| between half a cent and half a cent per rounding, in cents times
    // 2 * escala so that it stays exact.
    __int128 dobro = 2 * (__int128(r.total.centavos()) - __int128(r.valor.centavos()) * r.escala);
    if (dobro < 0)
        dobro = -dobro;
    // With escala 1000, a total of 1234567 cents and a valor of 1234, dobro is 2 * 567 = 1134:
    // true for two roundings (limit 2000), false for one (limit 1000). A valor of 1235 gives 866,
    // under 1000, so it is already the rounded total and the answer is false.
    return dobro >= r.escala && dobro <= __int128(r.escala) * r.arredondamentos;
}

// Parts come out in the order their ORIGEM first appears; an empty table gives no parts.
std::vector<ParteOrigem> ResumoPorOrigem(const mem::MemTable &lancamentos)
{
    std::vector<ParteOrigem> partes;
    // Holds indexes into `partes`, not pointers, because push_back may move the elements.
    QHash<QString, size_t> posicao;
    for (int r = 0; r < lancamentos.rowCount(); ++r) {
        const QString nome = lancamentos.value(r, ORIGEM).toString();
        auto achada = posicao.constFind(nome);
        if (achada == posicao.cend()) {
            // The size before push_back is the index the new part will get, so the insert must
            // come first.
            achada = posicao.insert(nome, partes.size());
            partes.push_back({nome});
        }
        ParteOrigem &parte = partes[*achada];
        ++parte.linhas;
        parte.soma += Dinheiro::deValor(lancamentos.value(r, VALOR));
    }
    return partes;
}
