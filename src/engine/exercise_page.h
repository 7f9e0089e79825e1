#pragma once

#include "engine/exercise_definition.h"
#include "widgets/page.h"

#include <array>
#include <vector>

class Announcement;
class QCheckBox;
class TextLabel;

// An exercise page built from its definition: value rows and step rows of
// exclusive choices, a verdict pair per row, the results block and the
// three buttons.
class ExercisePage : public Page
{
    Q_OBJECT

public:
    explicit ExercisePage(const ExerciseDefinition &definition);

    const ExerciseDefinition &definition() const { return m_definition; }

    // Back to the fresh state: nothing ticked, no verdict, no results, the
    // check button shown. The statement keeps what the student typed.
    void reset();

    void Button1Click();
    void Button2Click();
    // Judges every row and, when all are right, shows the results.
    void Button3Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct JudgedRow {
        QCheckBox *rightBox;
        TextLabel *right;
        TextLabel *wrong;
    };
    struct ResultLabels {
        TextLabel *caption;
        TextLabel *value;
    };

    void addHeader();
    void addValueRow(int row, const ValueRow &definition);
    void addStepRow(int step, const StepRow &definition);
    void addCheckButton();
    void addResults();
    void addBackButtons();
    void applyTabOrder();

    TextLabel *addLabel(int number, const QString &caption, QPoint topLeft, int height,
                        const QFont &font, const QColor &colour);
    QCheckBox *addBox(int number, const QRect &geometry);
    void addJudgedRow(int rightBox, int rightLabel, QPoint rightAt, QPoint wrongAt,
                      const QString &rowName);
    void addGroup(const std::array<QCheckBox *, 5> &group);
    void applyChoiceRule(const std::array<QCheckBox *, 5> &group, QCheckBox *ticked);
    void showResults();
    QStringList resultSentences() const;

    const ExerciseDefinition &m_definition;
    std::vector<std::array<QCheckBox *, 5>> m_groups;
    std::vector<JudgedRow> m_rows;
    TextLabel *m_resultsHeading = nullptr;
    std::vector<ResultLabels> m_results;
    QPushButton *m_checkButton = nullptr;
    // What the last check found, for those who do not see the verdicts.
    Announcement *m_checkSummary = nullptr;
};
