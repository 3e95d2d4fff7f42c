/*
 * Turns an exception into the caption, text and icon to show, plus the wish to reopen the
 * connection. TraducaoAppException picks a path by the error's class: server errors go to
 * TraducaoErroIB, conversion errors get one fixed text with the original appended, and the
 * remaining two classes each search their own ordered table of rules. A rule pairs a test on the
 * message with a builder, and the first test that accepts the message decides. When no rule
 * accepts it, the caller falls back to showing the error's own text.
 */
#include "TraducaoAppException.h"

#include "ClasseErro.h"
#include "FbError.h"
#include "MensagensEstrutura.h"
#include "TrataErroIB.h"
#include "TrechoTexto.h"

#include <functional>

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kErroEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
// Rules A21 and B3 append the error's own text directly after this one.
const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

// The case must match exactly. Builders that look for the same word again, such as "Field", search
// with the same case, so a test made looser here could accept a text in which they find nothing.
bool contem(const QString &Msg, const char *trecho)
{
    return Msg.contains(QLatin1String(trecho));
}

// Only Msg is converted, so trecho must itself be written in upper case or the test can never
// succeed.
bool contemMaiusculo(const QString &Msg, const char *trecho)
{
    return MaiusculasAscii(Msg).contains(QLatin1String(trecho));
}

// Compares the whole text: one extra character, such as a final line feed, makes it fail and
// leaves the message to later rules.
bool igual(const QString &Msg, const char *texto)
{
    return Msg == QLatin1String(texto);
}

// The shape of most answers: the attention caption, the information icon and, by default, no
// reconnection.
MensagemErro informacao(const QString &texto)
{
    return {kAtencao, texto, IconeMensagem::Informacao};
}

QString preenchaCampo(const QString &nome)
{
    return QStringLiteral("O Campo ") + nome + QStringLiteral(" deve ser preenchido!!");
}

// One row of a table. The builder is called only after the test accepted the same message, because
// many builders cut the text at offsets that assume the tested phrase is present.
struct Regra
{
    // Must have no side effects that matter: it runs for each message that no earlier rule
    // accepted.
    std::function<bool(const QString &)> vale;
    std::function<MensagemErro(const QString &)> mensagem;
};

// The order is part of the behaviour. A3 wants the bare "Key violation" and must stay ahead of
// A18, which accepts any text containing those words and would otherwise take the bare one too. A
// new rule with a broad phrase belongs after the narrower ones it overlaps.
const std::vector<Regra> &regrasBaseDados()
{
    // Built on the first call and kept until the program ends, so the pointers that
    // primeiraQueVale returns into it stay valid.
    static const std::vector<Regra> regras = {
        // A1
        {[](const QString &m) { return contem(m, "Field") && contemMaiusculo(m, "NOT FOUND"); },
         [](const QString &m) { return MensagemErro{kErroEstrutura, MensagemCampoNaoEncontrado(m)}; }},
        // A2
        {[](const QString &m) { return contem(m, "Field") && contemMaiusculo(m, "IS NOT OF THE EXPECTED TYPE"); },
         [](const QString &m) { return MensagemErro{kErroEstrutura, MensagemTipoCampoModificado(m)}; }},
        // A3
        {[](const QString &m) { return igual(m, "Key violation"); },
         [](const QString &) {
             // The bare text has no detail worth repeating, so this answer uses the warning icon
             // and does not append it, unlike A18.
             return MensagemErro{kAtencao, QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
                                 IconeMensagem::Aviso};
         }},
        // A4
        {[](const QString &m) { return igual(m, "Master has detail records. Cannot delete or modify."); },
         [](const QString &) {
             return informacao(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) "
                                         "cadastro(s).\r\rVerifique e tente novamente..."));
         }},
        // A5
        {[](const QString &m) { return contem(m, "a valid date"); },
         [](const QString &) { return informacao(QStringLiteral("Data inválida, favor redigitá-la.")); }},
        // A6
        {[](const QString &m) { return contem(m, "must have a value"); },
         [](const QString &m) {
             // In "Field 'CGC' must have a value" the phrase is at 13. Starting at 7, after
             // "Field" and its blank, 13 - 8 = 5 characters give 'CGC' with its apostrophes, which
             // stay in the message.
             return informacao(preenchaCampo(Trecho(m, 7, Posicao(QStringLiteral("must have a value"), m) - 8)));
         }},
        // A7
        {[](const QString &m) { return contem(m, "Record locked by another user"); },
         [](const QString &) {
             return informacao(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\r"
                                         "Verifique, ou tente mais tarde."));
         }},
        // A8
        {[](const QString &m) { return igual(m, "Record/Key deleted"); },
         [](const QString &) { return informacao(QStringLiteral("Este registro foi excluído por outro usuário!!")); }},
        // A9
        {[](const QString &m) { return contem(m, "Field value required"); },
         [](const QString &m) {
             // The colon in the searched text keeps the "Field" of "Field value required" from
             // matching; the 7 then passes "Field:" and the blank after it.
             const int p = Posicao(QStringLiteral("Field:"), m);
             return informacao(preenchaCampo(Trecho(m, p + 7, p + 27)));
         }},
        // A10
        {[](const QString &m) { return igual(m, "Cannot perform this operation on a closed dataset"); },
         [](const QString &) { return informacao(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")); }},
        // A11
        {[](const QString &m) { return contem(m, "There is no default printer currently selected"); },
         [](const QString &) {
             return informacao(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
         }},
        // A12
        {[](const QString &m) { return contem(m, "Table does not exist"); },
         [](const QString &m) {
             // The 6 passes "File:" and one blank, and all the text from there on is shown as the
             // file name.
             return informacao(QStringLiteral("O Arquivo não existe. -> ") +
                          Trecho(m, Posicao(QStringLiteral("File:"), m) + 6));
         }},
        // A13
        {[](const QString &m) { return contem(m, "Dataset not in edit or insert mode"); },
         [](const QString &) { return informacao(QStringLiteral("O Arquivo não está em modo edição ou inserção!!")); }},
        // A14
        {[](const QString &m) { return contem(m, "Cannot focus a disable"); },
         [](const QString &) {
             return informacao(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
         }},
        // A15
        {[](const QString &m) { return contem(m, "empty dataset"); },
         [](const QString &) { return informacao(QStringLiteral("Operação inválida em uma tabela vazia!!")); }},
        // A16
        {[](const QString &m) { return contem(m, "Circular datalinks are not"); },
         [](const QString &) { return informacao(QStringLiteral("Ocorreu um Circular Datalink!!")); }},
        // A17
        {[](const QString &m) { return contem(m, "is not a valid floating point"); },
         [](const QString &) { return informacao(QStringLiteral("Número inválido favor redigitá-lo!")); }},
        // A18
        {[](const QString &m) { return contem(m, "Key violation"); },
         [](const QString &m) {
             // Reached only when more than "Key violation" is in the text, so the whole of it is
             // appended for its detail.
             return informacao(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m);
         }},
        // A19
        {[](const QString &m) { return contem(m, "Invalid input value."); },
         [](const QString &) {
             return informacao(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                                         "retornar o conteúdo anterior"));
         }},
        // A20
        {[](const QString &m) { return contem(m, "is not a valid value for field"); },
         [](const QString &m) { return informacao(MensagemFaixa(m)); }},
        // A21
        {[](const QString &m) { return contemMaiusculo(m, "UNABLE TO COMPLETE"); },
         [](const QString &m) { return MensagemErro{kAtencao, kFalhaConexao + m, IconeMensagem::Informacao, true}; }},
    };
    return regras;
}

// Serves errors that are neither from the data layer nor conversions. B1 and B2 point to an
// outdated structure and B3 to a lost connection; B3 repeats A21 because each class searches only
// its own table.
const std::vector<Regra> &regrasOutros()
{
    static const std::vector<Regra> regras = {
        // B1
        {[](const QString &m) { return contemMaiusculo(m, "TABLE UNKNOWN"); },
         [](const QString &m) { return MensagemErro{kErroEstrutura, MensagemTabelaNaoEncontrada(m)}; }},
        // B2
        {[](const QString &m) { return contemMaiusculo(m, "COLUMN UNKNOWN"); },
         [](const QString &m) { return MensagemErro{kErroEstrutura, MensagemColunaNaoEncontrada(m)}; }},
        // B3
        {[](const QString &m) { return contemMaiusculo(m, "UNABLE TO COMPLETE"); },
         [](const QString &m) { return MensagemErro{kAtencao, kFalhaConexao + m, IconeMensagem::Informacao, true}; }},
    };
    return regras;
}

// Gives null when no rule accepts the message, and each caller then supplies its own fallback. The
// pointer is into the vector passed in, so that vector must outlive its use.
const Regra *primeiraQueVale(const std::vector<Regra> &regras, const QString &Msg)
{
    for (const Regra &regra : regras)
        if (regra.vale(Msg))
            return &regra;
    return nullptr;
}

} // namespace

MensagemErro TraducaoErroBaseDados(const QString &Msg)
{
    if (const Regra *regra = primeiraQueVale(regrasBaseDados(), Msg))
        return regra->mensagem(Msg);
    // A22: the error's own text; one without a text still says that something failed.
    return informacao(Msg.isEmpty() ? QStringLiteral("Ocorreu um erro na base de dados, sem descrição.") : Msg);
}

// No rules are searched here: whatever the text says, the user gets the same advice followed by
// the original message.
MensagemErro TraducaoErroConversao(const QString &Msg)
{
    return informacao(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                                "permitida! O seguinte Erro Ocorreu:") +
                 Msg);
}

MensagemErro TraducaoOutroErro(const QString &Msg)
{
    if (const Regra *regra = primeiraQueVale(regrasOutros(), Msg))
        return regra->mensagem(Msg);
    // The fixed opening keeps the box from being blank even when Msg is empty.
    return informacao(QStringLiteral("O seguinte erro ocorreu...\rErro:") + Msg);
}

MensagemErro TraducaoAppException(const std::exception &E)
{
    // There is no default case: a class added to the enum without a case here would be handled as
    // Outro by the return after the switch.
    switch (ClasseDoErro(E)) {
    case ClasseErro::Servidor:
        // The reference cast would throw on a wrong type, but ClasseDoErro answers Servidor only
        // after its own cast to fb::Error succeeded.
        return TraducaoErroIB(dynamic_cast<const fb::Error &>(E));
    case ClasseErro::BaseDados:
        return TraducaoErroBaseDados(TextoDoErro(E));
    case ClasseErro::Conversao:
        return TraducaoErroConversao(TextoDoErro(E));
    case ClasseErro::Outro:
        break;
    }
    return TraducaoOutroErro(TextoDoErro(E));
}
