/*
 * Reads the trace form: the options of a Quadro run plus the table, row and column of one cell.
 * The run's part is handed to OpcoesQuadros::deArgumentos, which looks options up by name, so the
 * names shared by the two descriptions must stay the same. The cell is checked last, because its
 * column is judged against the Quadro chosen.
 */
#include "OpcoesRastreio.h"

#include "ErroRastreio.h"

const DescricaoForma &OpcoesRastreio::descricao()
{
    namespace c = OpcoesComuns;
    static const DescricaoForma forma{
        QStringLiteral("rastreio"),
        QStringLiteral("<1|2|3|5>"),
        {c::fim(), c::inicio(), c::escala(),
         {QStringLiteral("--tabela"), QStringLiteral("NOME"), QStringLiteral("a tabela do valor (cdsQ1, cdsQ5A...)"),
          Opcao::Tipo::Texto, true},
         {QStringLiteral("--linha"), QStringLiteral("N"),
          QStringLiteral("a linha do valor, a partir de 1"),
          Opcao::Tipo::Texto, true},
         {QStringLiteral("--coluna"), QStringLiteral("NOME"), QStringLiteral("a coluna de valor"), Opcao::Tipo::Texto,
          true},
         c::formato(), c::config(), c::instrucoes()}};
    return forma;
}

std::optional<OpcoesRastreio> OpcoesRastreio::interpreta(const QStringList &argumentos, QString &erro)
{
    const auto lidos = LeArgumentos(descricao(), argumentos, erro);
    if (!lidos)
        return std::nullopt;
    // Its refusals are already in `erro`, so they are passed on as they are.
    const auto quadro = OpcoesQuadros::deArgumentos(*lidos, erro);
    if (!quadro)
        return std::nullopt;
    OpcoesRastreio o;
    o.quadro = *quadro;
    o.celula.tabela = lidos->texto(QStringLiteral("--tabela"));
    o.celula.coluna = lidos->texto(QStringLiteral("--coluna"));
    const QString linha = lidos->texto(QStringLiteral("--linha"));
    bool numero = false;
    const int n = linha.toInt(&numero);
    // Covers text that is not a number, a number too large for an int, and zero or below. The
    // upper limit depends on the rows of the table, which does not exist yet.
    if (!numero || n < 1) {
        erro = QStringLiteral("Linha inválida: %1 (use um número a partir de 1).").arg(linha);
        return std::nullopt;
    }
    // Users count rows from 1 and the code from 0: --linha 1 is stored as 0.
    o.celula.linha = n - 1;
    try {
        // Refuses a bad table or column now, before the Quadro is run. The exception becomes an
        // ordinary usage message.
        VerificaColuna(o.quadro.quadro, o.celula.tabela, o.celula.coluna);
    } catch (const ErroRastreio &e) {
        erro = e.mensagem();
        return std::nullopt;
    }
    return o;
}
