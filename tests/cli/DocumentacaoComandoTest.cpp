/*
 * Checks that the manual page and the bash completion keep up with the command. The first test
 * takes the options, exit codes and check names from the program's own code and looks for them in
 * the text of both documents; the second loads the completion script in a real bash and compares
 * what it offers. An option added to a usage text therefore fails here until it is documented.
 */
#include "CodigoSaida.h"
#include "ComandoCriticas.h"
#include "ComandoIndice.h"
#include "CriticasDiario.h"
#include "OpcoesConsulta.h"
#include "OpcoesQuadros.h"
#include "OpcoesRastreio.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString leDoc(const char *nome)
{
    // HS_DOC_DIR has to be a string literal, since it is joined to the "/" at compile time. If the
    // file can't be opened the result is an empty text, and the searches made in it fail as well.
    QFile f(QStringLiteral(HS_DOC_DIR "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// The manual page as a reader finds its words: "\-\-fim" is "--fim".
QString manual()
{
    return leDoc("quadros.1").replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

QStringList opcoesDoUso(const QString &uso)
{
    QStringList opcoes;
    // A match ends at the first character that isn't a lowercase letter or a digit, so "--fim
    // DATA" gives "--fim". An option named twice is listed twice, which only repeats the check.
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("--[a-z0-9]+")).globalMatch(uso))
        opcoes << m.captured();
    return opcoes;
}

// Completes the words `palavras`, the last being completed, as bash would with the script loaded.
QString completa(const QStringList &palavras)
{
    QProcess bash;
    // For {"quadros", "cri"} bash gets COMP_WORDS=(quadros cri) and COMP_CWORD=1, the index of the
    // last word. The words enter the script unquoted, so they must already be valid shell words.
    // Several offers come back joined by spaces, in the order of COMPREPLY.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _quadros; echo \"${COMPREPLY[*]}\"")
                    .arg(QStringLiteral(HS_DOC_DIR "/quadros.bash"), palavras.join(u' '))
                    .arg(palavras.size() - 1)});
    EXPECT_TRUE(bash.waitForFinished(10000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
}

} // namespace

// Every option of every form's usage, every exit code and every check's name is in the manual
// page and the completion, so that neither falls behind the command.
TEST(DocumentacaoComando, ManualAndCompletionNameEveryOptionCodeAndCheck)
{
    const QString man = manual();
    const QString completacao = leDoc("quadros.bash");
    for (const QString &uso : {OpcoesQuadros::uso(), OpcoesConsulta::uso(), descricaoIndice().uso(), OpcoesRastreio::uso(),
                               descricaoCriticas().uso()})
        for (const QString &opcao : opcoesDoUso(uso)) {
            EXPECT_TRUE(man.contains(opcao)) << opcao.toStdString();
            EXPECT_TRUE(completacao.contains(opcao)) << opcao.toStdString();
        }
    // The line break after the number keeps one code from matching the start of a longer one.
    for (const int codigo : {SaidaOk, SaidaUsoInvalido, SaidaPeriodoRecusado, SaidaFalhaBase, SaidaInterrompida})
        EXPECT_TRUE(man.contains(QStringLiteral(".B %1\n").arg(codigo))) << codigo;
    for (const QString &forma : {"consulta", "indice", "rastreio", "criticas"}) {
        EXPECT_TRUE(man.contains(QStringLiteral(".B ") + forma)) << forma.toStdString();
        EXPECT_TRUE(completacao.contains(forma)) << forma.toStdString();
    }
    for (const QString &nome : CriticasDiario::Nomes())
        EXPECT_TRUE(man.contains(nome)) << nome.toStdString();
    // The completion keeps its own copy of the names, so the whole list must match, in the same
    // order and with single spaces.
    EXPECT_TRUE(completacao.contains(QStringLiteral("_quadros_criticas_nomes=\"%1\"")
                                         .arg(CriticasDiario::Nomes().join(u' '))));
}

TEST(DocumentacaoComando, CompletionOffersFormsOptionsAndNames)
{
    const struct
    {
        QStringList palavras;
        QString esperado;
    } casos[] = {
        {{"quadros", "cri"}, "criticas"},
        {{"quadros", "--v"}, "--version"},
        {{"quadros", "criticas", "--l"}, "--lista"},
        {{"quadros", "criticas", "--lista", "vin"}, "vinculo_sem_nome"},
        {{"quadros", "criticas", "--lista", "receita_com"}, "receita_com_varios_nomes"},
        {{"quadros", "5", "--esc"}, "--escala"},
        {{"quadros", "5", "--escala", "10"}, "1000"},
        {{"quadros", "3", "--instrucoes", "e"}, "especificadas"},
        {{"quadros", "rastreio", ""}, "1 2 3 5"},
        {{"quadros", "rastreio", "5", "--tab"}, "--tabela"},
        {{"quadros", "consulta", "--vin"}, "--vingrupo --vincodigo"},
        {{"quadros", "indice", "--fim"}, ""}, // not an option of indice
        {{"quadros", "5", "--fim", ""}, ""},  // a date: nothing to offer
    };
    for (const auto &c : casos) {
        QStringList palavras;
        // An empty word would vanish from the bash array and the word before it would be completed
        // instead. Written as '', it stays: {"quadros", "rastreio", ""} has three words and index
        // 2 is the empty one.
        for (const QString &p : c.palavras)
            palavras << (p.isEmpty() ? QStringLiteral("''") : p);
        EXPECT_EQ(completa(palavras), c.esperado) << c.palavras.join(' ').toStdString();
    }
}
