/*
 * Builds user messages by cutting names and values out of an error text at fixed offsets from
 * known English phrases. Positions count from 1 and a search that finds nothing gives 0, so the
 * offsets mean something only when the phrase is there; the rule that picks a builder tests for
 * its key phrase first. The field messages share one name extractor, the server's table and column
 * messages share another that stops at the line's end, and the structure messages draw on the
 * common lines L1 to L3.
 */
#include "MensagensEstrutura.h"

#include "TrechoTexto.h"

namespace {

const QString L1 = QStringLiteral("Atualize a estrutura dos arquivos!!!");
const QString L2 = QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
const QString L3 = QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"");

// The field name just after "Field" and a blank, between apostrophes.
QString nomeDoCampo(const QString &Msg)
{
    // The 6 passes "Field" and the blank: in "CADCLI: Field 'CGC' not found" the word is at 9, so
    // resto starts at 15 with the opening apostrophe, which the next step drops.
    const QString resto = Trecho(Msg, Posicao(QStringLiteral("Field"), Msg) + 6);
    const QString nome = Trecho(resto, 2);
    const int apostrofo = Posicao(QStringLiteral("'"), nome);
    // Without a closing apostrophe the whole remainder serves as the name.
    return apostrofo > 0 ? Trecho(nome, 1, apostrofo - 1) : nome;
}

// The text up to, and without, the next line feed at or after `inicio`.
QString ateFimDaLinha(const QString &Msg, int inicio, int maximo)
{
    const QString resto = Trecho(Msg, inicio, maximo);
    const int quebra = Posicao(QStringLiteral("\n"), resto);
    return quebra > 0 ? Trecho(resto, 1, quebra - 1) : resto;
}

} // namespace

QString MensagemCampoNaoEncontrado(const QString &Msg)
{
    // The 3 leaves out the colon, the blank and the first letter of "Field": with the word at 9,
    // the 6 characters of CADCLI remain.
    const QString tabela = Trecho(Msg, 1, Posicao(QStringLiteral("Field"), Msg) - 3);
    return QStringLiteral("O Campo \"") + nomeDoCampo(Msg) + QStringLiteral("\" não foi encontrado na tabela ") + tabela +
           QStringLiteral("!! \r") + L1 + u'\r' + L2 + QStringLiteral("\r\r") + L3 +
           QStringLiteral("-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");
}

QString MensagemTipoCampoModificado(const QString &Msg)
{
    return QStringLiteral("O Tipo do Campo \"") + nomeDoCampo(Msg) + QStringLiteral("\" foi modificado !!  \r") + L1 +
           QStringLiteral("\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                          "\"Correção da Estrutura\"!!!\r\r") +
           L3 + QStringLiteral(" pela internet no site.");
}

QString MensagemTabelaNaoEncontrada(const QString &Msg)
{
    return QStringLiteral("A Tabela \"") + ateFimDaLinha(Msg, 15, int(Msg.size())) +
           QStringLiteral("\" não foi encontrada no banco de dados !! \r") + L1 + u'\r' + L2 + QStringLiteral("\r\r") + L3 +
           QStringLiteral("-\"TABDEF\" pelo atualizador automático ou pela internet no site. ");
}

QString MensagemColunaNaoEncontrada(const QString &Msg)
{
    // The position found in the upper-case copy is used on Msg itself, so the conversion must keep
    // the length. In "Column unknown", line feed, "CGC", q is 8, and 8 more pass the seven letters
    // and the line feed to reach the name at 16.
    const int q = Posicao(QStringLiteral("UNKNOWN"), MaiusculasAscii(Msg));
    return QStringLiteral("O Campo \"") + ateFimDaLinha(Msg, q + 8, 19999) +
           QStringLiteral("\" não foi encontrado na tabela !! \r") + L1 + u'\r' + L2 + QStringLiteral("\r\r") + L3 +
           QStringLiteral("-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.");
}

QString MensagemFaixa(const QString &Msg)
{
    // Traced with "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100":
    // a is 5, b is 49 and t is 72. The name starts at a + 32 = 37, after the 30-character phrase,
    // a blank and an apostrophe, and takes 49 - 5 - 35 = 9 characters.
    const int a = Posicao(QStringLiteral("is not a valid value for field"), Msg);
    const int b = Posicao(QStringLiteral("The allowed range is"), Msg);
    // The search starts after the range phrase, so a "to" inside a field name such as Custo is not
    // taken for the separator.
    const int t = Posicao(QStringLiteral("to"), Msg, b + 20);
    const QString valor = Trecho(Msg, 1, a - 1).trimmed();
    QString campo = Trecho(Msg, a + 32, b - a - 35).trimmed();
    const QString minimo = Trecho(Msg, b + 20, t - b - 20).trimmed();
    const QString maximo = Trecho(Msg, t + 2).trimmed();
    if (campo == QLatin1String("PercConsumo"))
        campo = QStringLiteral("Percentual de Consumo");
    else if (campo == QLatin1String("PercPerda"))
        campo = QStringLiteral("Percentual da Perda");
    return QStringLiteral("O Valor Informado de: <") + valor + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") +
           campo + QStringLiteral(">  deve estar entre  <") + minimo + QStringLiteral(">  e  <") + maximo +
           QStringLiteral("%>");
}
