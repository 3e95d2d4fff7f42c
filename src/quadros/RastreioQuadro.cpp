#include "RastreioQuadro.h"

#include "CelulaQuadro.h"
#include "ErroRastreio.h"
#include "LancamentosRastreados.h"
#include "RastreioDetalhes.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"
#include "TotalizaLinha.h"

#include <cmath>


namespace {

// The detail cells a Quadro 1 row is made of: itself, or the operands of the subtotal written into
// it, followed down to the detail rows with their signs.
void parcelasQuadro1(const mem::MemTable &q1, int linha, const QString &coluna, int sinal,
                     std::vector<ParcelaDetalhe> &parcelas)
{
    const int seq = int(q1.value(linha, QStringLiteral("SEQ")).toLongLong());
    for (const auto &[alvo, expressao] : TEnsinoQ1::Subtotais()) {
        // The subtotal is written into the first row of its SEQ.
        if (alvo != seq || q1.locate(QStringLiteral("SEQ"), {seq}) != linha)
            continue;
        for (const auto &[operando, operador] : OperandosExpressao(expressao)) {
            if (operador != u'+' && operador != u'-')
                throw ErroRastreio(QStringLiteral("O valor vem de um produto ou quociente (%1), não de uma soma "
                                                  "de lançamentos.")
                                       .arg(expressao));
            const int s = operador == u'+' ? sinal : -sinal;
            for (int r : q1.rowsMatching(QStringLiteral("SEQ = ") + operando))
                parcelasQuadro1(q1, r, coluna, s, parcelas);
        }
        return;
    }
    if (!q1.value(linha, coluna).isNull()) // a heading without amounts adds nothing
        parcelas.push_back({linha, coluna, sinal});
}

double soma(const mem::MemTable &t, const FiguraQuadro &f)
{
    double total = 0.0;
    for (int r = f.primeira; r < f.fim; ++r)
        total += t.value(r, f.coluna).toDouble();
    return total;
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
    if (figura.tabela == QLatin1String("cdsQ5B") && ColunasDeValor(figura.tabela).contains(figura.coluna)) {
        resultado.nota = NotaMinimo(figura.coluna);
        figura = {QStringLiteral("cdsQ5A"), 0, tabelaDe(tabelas, QStringLiteral("cdsQ5A")).rowCount(), figura.coluna};
    } else {
        VerificaColuna(quadro, figura.tabela, figura.coluna);
    }
    const mem::MemTable &tabela = tabelaDe(tabelas, figura.tabela);
    if (figura.fim - figura.primeira == 1)
        VerificaLinha(tabela, {figura.tabela, figura.primeira, figura.coluna});
    else if (figura.primeira < 0 || figura.primeira >= figura.fim || figura.fim > tabela.rowCount())
        throw ErroRastreio(QStringLiteral("A tabela %1 não tem as linhas %2 a %3.")
                               .arg(figura.tabela)
                               .arg(figura.primeira + 1)
                               .arg(figura.fim));
    resultado.valor = soma(tabela, figura);
    LancamentosRastreados::DefineColunas(resultado.lancamentos);

    std::vector<ParcelaDetalhe> parcelas;
    if (quadro == 1) {
        for (int r = figura.primeira; r < figura.fim; ++r)
            parcelasQuadro1(tabela, r, figura.coluna, 1, parcelas);
        RastreiaDetalhes(conexao, {TEnsinoQ1::FormatoDetalhe(), TEnsinoQ1::Passos(parametros)}, tabela, parcelas,
                         resultado.lancamentos);
    } else if (quadro == 2 || quadro == 3) {
        for (int r = figura.primeira; r < figura.fim; ++r)
            parcelas.push_back({r, figura.coluna, 1});
        const GeradorRastreavel gerador = quadro == 2
                                              ? GeradorRastreavel{TEnsinoQ2::FormatoLinha(), TEnsinoQ2::Passos(parametros)}
                                              : GeradorRastreavel{TEnsinoQ3::FormatoLinha(), TEnsinoQ3::Passos(parametros)};
        RastreiaDetalhes(conexao, gerador, tabela, parcelas, resultado.lancamentos);
    } else if (figura.tabela == QLatin1String("cdsQ5A")) {
        // Quadro 1 again, under the same parameters, for the rows the figure comes from.
        TEnsinoQ1::parametros = parametros;
        mem::MemTable q1;
        TEnsinoQ1::GeraQuadro(q1, consulta);
        const QString coluna = TEnsinoQ5::ColunaQuadro1(figura.coluna);
        for (int r = figura.primeira; r < figura.fim; ++r)
            for (const TEnsinoQ5::Parcela &p : TEnsinoQ5::ParcelasA(r))
                for (int linha : q1.rowsMatching(p.filtro))
                    parcelasQuadro1(q1, linha, coluna, p.sinal, parcelas);
        RastreiaDetalhes(conexao, {TEnsinoQ1::FormatoDetalhe(), TEnsinoQ1::Passos(parametros)}, q1, parcelas,
                         resultado.lancamentos);
    } else {
        TEnsinoQ3::parametros = parametros;
        mem::MemTable q3;
        TEnsinoQ3::GeraQuadro(q3, consulta);
        const QString coluna = TEnsinoQ5::ColunaQuadro3(figura.coluna);
        for (int r = figura.primeira; r < figura.fim; ++r)
            for (const TEnsinoQ5::Parcela &p : TEnsinoQ5::ParcelasC(r, figura.coluna))
                for (int linha : q3.rowsMatching(p.filtro))
                    parcelas.push_back({linha, coluna, p.sinal});
        RastreiaDetalhes(conexao, {TEnsinoQ3::FormatoLinha(), TEnsinoQ3::Passos(parametros)}, q3, parcelas,
                         resultado.lancamentos);
    }
    resultado.total = LancamentosRastreados::Total(resultado.lancamentos);
    // Each detail value was rounded when stored; Quadro 5 rounds its sums once more.
    resultado.arredondamentos = int(parcelas.size()) + (quadro == 5 ? 3 : 0);
    return resultado;
}

bool DifereSoPeloArredondamento(const ResultadoRastreio &r)
{
    if (r.escala == 1)
        return false;
    const double diferenca = std::abs(r.total / r.escala - r.valor);
    return diferenca >= 0.005 && diferenca <= 0.005 * r.arredondamentos + 1e-9;
}
