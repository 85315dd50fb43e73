/*
 * Tests the propagation helpers and the eight model procedures from ModCalculations. Helper tests
 * feed inline cases, while procedure tests read expected values from CSV vector files through
 * ReadVectors and look each procedure up by its column or row name in kProcedures. Inputs builds a
 * ModelInputs by passing the area and city text through the same parsers the windows use. The
 * procedures read the global PowerWatts, so tests that need a known power hold a PowerGuard for
 * their whole run.
 */
#include "ModCalculations.h"
#include "TestVectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr double kTol = 1e-4;

// Sets the global PowerWatts for one scope and puts the old value back on destruction, so a failed
// or ending test leaves no changed power for the tests after it.
struct PowerGuard {
    // The default member initializer runs before the constructor body, so this captures the value
    // from before the guard was made.
    double saved = PowerWatts;
    explicit PowerGuard(double watts) { PowerWatts = watts; }
    ~PowerGuard() { PowerWatts = saved; }
};

// Frequencies 50 and 3500 lie outside the table and must give the same values as its ends at 100
// and 3000. The values at 1250 and 450 check interpolation between the table's own rows.
TEST(Helpers, TableLookupClampsEndsAndInterpolatesInside) {
    struct Case {
        double f, urban, suburban;
    } cases[] = {
        {50, 5.3, 6.8}, {100, 5.3, 6.8}, {3000, 8, 10}, {3500, 8, 10}, {1250, 6.9, 8.7}, {450, 5.95, 7.6},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TableLookup(LocationSigmaUrban, c.f), c.urban, 1e-12) << c.f;
        EXPECT_NEAR(TableLookup(LocationSigmaSuburbanOpen, c.f), c.suburban, 1e-12) << c.f;
    }
}

// The correction is zero at 50 percent for every distance and zero at distance 0 for every
// percentage. It is odd about 50, so 10 and 90 percent give opposite signs. Percentages outside 1
// to 99 are clamped first.
TEST(Helpers, TimeCorrection) {
    for (double d : {0.0, 1.0, 10.0, 100.0, 600.0})
        EXPECT_EQ(TimeCorrection(d, 50), 0.0) << d;
    for (double p : {1.0, 10.0, 90.0, 99.0})
        EXPECT_EQ(TimeCorrection(0, p), 0.0) << p;
    EXPECT_NEAR(TimeCorrection(100, 10), -2.7929, kTol);
    EXPECT_NEAR(TimeCorrection(100, 90), 2.7929, kTol);
    EXPECT_EQ(TimeCorrection(30, 0.5), TimeCorrection(30, 1));
    EXPECT_EQ(TimeCorrection(30, 120), TimeCorrection(30, 99));
}

// The expected value is the area's sigma at 450 MHz times a factor indexed by the rounded
// percentage. Urban uses 5.95 and suburban or open uses 7.6. Area matching ignores case but not
// surrounding spaces, and an unknown or empty area gives 0.
TEST(Helpers, LocationCorrection) {
    struct Case {
        double f, p;
        const char* area;
        double expected;
    } cases[] = {
        {450, 50, "Urban", 0},
        {450, 90, "Urban", -7.5922},
        {450, 10, "Urban", 7.5922},
        {450, 50.5, "Urban", 5.95 * -0.025}, // 49.5 rounds to the even 50
        {450, 49.5, "Urban", 5.95 * 0.025},  // 48.5 rounds to the even 48
        {450, 1.5, "Urban", 5.95 * 2.321},   // 0.5 rounds to 0
        {450, 1, "urban", 5.95 * 2.321},     // case does not matter
        {450, 99, "URBAN", 5.95 * -2.321},
        {450, 51, "Urban", 5.95 * -0.025},
        {450, 10, " Urban", 0}, // the key is not trimmed
        {450, 10, "Suburban", 7.6 * 1.276},
        {450, 10, "open", 7.6 * 1.276},
        {450, 10, "Forest", 0},
        {450, 10, "", 0},
        {450, -5, "Urban", 5.95 * 2.321}, // clamped to the table
        {450, 1e9, "Urban", 5.95 * -2.321},
        {450, -1e300, "Urban", 5.95 * 2.321},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LocationCorrection(c.f, c.p, c.area), c.expected, kTol) << c.p << " " << c.area;
}

// Unlike LocationCorrection, the area text here is trimmed, so " open " matches.
TEST(Helpers, AreaCorrection) {
    EXPECT_NEAR(AreaCorrection("Suburban", 28), 5.4, 1e-12);
    EXPECT_NEAR(AreaCorrection("Open", 1000), 29.01, 1e-9);
    EXPECT_NEAR(AreaCorrection(" open ", 1000), 29.01, 1e-9);
    EXPECT_EQ(AreaCorrection("Urban", 900), 0.0);
    EXPECT_EQ(AreaCorrection(" Urban", 900), 0.0);
    EXPECT_EQ(AreaCorrection("Forest", 900), 0.0);
}

// A model's inputs as the windows' lists give the area and city.
ModelInputs Inputs(double f, double d, double hb, double hm, std::string_view area, std::string_view city,
                   double pctTime, double pctLoc) {
    return {f, d, hb, hm, ParseAreaType(area), ParseCitySize(city), pctTime, pctLoc};
}

ModelInputs InputsOf(const VectorRow& row) {
    return Inputs(row.Number("f__mhz"), row.Number("d__km"), row.Number("h_b__meter"),
                  row.Number("h_m__meter"), row.Text("area"), row.Text("city"), row.Number("time__percent"),
                  row.Number("location__percent"));
}

struct NamedProcedure {
    const char* name;
    ModelProcedure procedure;
};

// Each name matches the procedure-name column of ProcedureExamples.csv and a column header of
// RegimeBoundaryGrid.csv.
const NamedProcedure kProcedures[] = {
    {"HataDavidsonLoss", HataDavidsonLoss},
    {"HataDavidsonFieldStrength", HataDavidsonFieldStrength},
    {"P529Loss", P529Loss},
    {"P529FieldStrength", P529FieldStrength},
    {"Cost231Loss", Cost231Loss},
    {"Cost231FieldStrength", Cost231FieldStrength},
    {"USLoss", USLoss},
    {"USFieldStrength", USFieldStrength},
};

ModelProcedure ProcedureNamed(std::string_view name) {
    for (const auto& p : kProcedures) {
        if (name == p.name)
            return p.procedure;
    }
    // Records a failure without ending the test, and returns a real procedure so the caller can
    // still make its call.
    ADD_FAILURE() << "no procedure " << name;
    return USLoss;
}

TEST(Procedures, ExampleValues) {
    // The expected values in the CSV assume 1000 W, and the guard keeps that power fixed for every
    // row.
    PowerGuard power(1000);
    const auto rows = ReadVectors("ProcedureExamples.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows)
        EXPECT_NEAR(ProcedureNamed(row.Text("procedure"))(InputsOf(row)), row.Number("expected"), kTol)
            << "line " << row.Line();
}

TEST(Procedures, CityMattersOnlyInUrbanAreas) {
    for (const char* area : {"Suburban", "Open"}) {
        EXPECT_EQ(P529Loss(Inputs(450, 10, 100, 1.5, area, "Large", 50, 50)),
                  P529Loss(Inputs(450, 10, 100, 1.5, area, "Small/Medium", 50, 50)));
        EXPECT_EQ(Cost231Loss(Inputs(1800, 10, 100, 1.5, area, "Large", 50, 50)),
                  Cost231Loss(Inputs(1800, 10, 100, 1.5, area, "Small/Medium", 50, 50)));
    }
    EXPECT_NE(P529Loss(Inputs(450, 10, 100, 3, "Urban", "Large", 50, 50)),
              P529Loss(Inputs(450, 10, 100, 3, "Urban", "Small/Medium", 50, 50)));
}

// The calls with "Large" and "Small/Medium" first discard their results. They run only to show
// that an earlier city leaves no state behind that changes how an unknown city is treated.
TEST(Procedures, UnknownUrbanCityUsesSmallMediumWhateverCameBefore) {
    const double small = HataDavidsonLoss(Inputs(450, 10, 100, 3, "Urban", "Small/Medium", 50, 50));
    for (const char* before : {"Large", "Small/Medium"}) {
        HataDavidsonLoss(Inputs(450, 10, 100, 3, "Urban", before, 50, 50));
        P529Loss(Inputs(450, 10, 100, 3, "Urban", before, 50, 50));
        EXPECT_EQ(HataDavidsonLoss(Inputs(450, 10, 100, 3, "Urban", "Village", 50, 50)), small);
        EXPECT_EQ(P529Loss(Inputs(450, 10, 100, 3, "Urban", "", 50, 50)), small);
    }
    // Unlike the area text in LocationCorrection, this pair shows that padded area and city text
    // parse the same as the bare words.
    EXPECT_EQ(HataDavidsonLoss(Inputs(450, 10, 100, 3, " Urban ", " Large ", 50, 50)),
              HataDavidsonLoss(Inputs(450, 10, 100, 3, "Urban", "Large", 50, 50)));
}

TEST(Procedures, ThresholdsSwitchTermsOnStrictly) {
    // At exactly 20 km the exponent is 1 and the Davidson A term is 0, so the two losses agree.
    EXPECT_NEAR(HataDavidsonLoss(Inputs(450, 20, 100, 1.5, "Urban", "Small/Medium", 50, 50)),
                P529Loss(Inputs(450, 20, 100, 1.5, "Urban", "Small/Medium", 50, 50)), 1e-9);
    EXPECT_GT(std::fabs(HataDavidsonLoss(Inputs(450, 20.5, 100, 1.5, "Urban", "Small/Medium", 50, 50)) -
                        P529Loss(Inputs(450, 20.5, 100, 1.5, "Urban", "Small/Medium", 50, 50))),
              1e-3);
    // Each term starts at zero at its threshold, so the loss is continuous across it.
    struct Edge {
        double f, d, hb;
    } edges[] = {{450, 40.238, 100}, {450, 64.38, 100}, {450, 30, 300}, {900, 20, 100}};
    for (const auto& e : edges) {
        const double at = HataDavidsonLoss(Inputs(e.f, e.d, e.hb, 1.5, "Urban", "Small/Medium", 50, 50));
        // Distance and base height are nudged together, so one loop can test both distance
        // thresholds (40.238 and 64.38 km), the 300 m height threshold and the 900 MHz case.
        const double after =
            HataDavidsonLoss(Inputs(e.f, e.d + 1e-7, e.hb + 1e-7, 1.5, "Urban", "Small/Medium", 50, 50));
        EXPECT_NEAR(at, after, 1e-4) << e.d << " " << e.hb;
    }
}

TEST(Procedures, FiniteOverWideInputs) {
    const double frequencies[] = {1e-3, 0.5, 30, 1500, 3000};
    const double distances[] = {1e-3, 0.5, 1, 20, 600, 1000};
    const double heights[] = {1e-3, 0.5, 1, 300, 2500, 1e4};
    // This checks 5 frequencies, 6 distances, 6 heights and 8 procedures, which is 1440 calls.
    // Base and mobile heights share one value.
    for (double f : frequencies)
        for (double d : distances)
            for (double h : heights)
                for (const auto& p : kProcedures)
                    EXPECT_TRUE(std::isfinite(p.procedure(Inputs(f, d, h, h, "Urban", "Large", 50, 50))))
                        << f << " " << d << " " << h;
}

// Outside the positive numbers a procedure still gives a number, and the validity check marks it.
TEST(Procedures, ANumberAndNoAbortForAnyInputs) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double values[] = {-5975, 0, -0.0, 1e-300, std::nan(""), kInf, -kInf, 1e300};
    // Pointers to members let one loop overwrite each numeric field in turn, while the other
    // fields keep the usual values.
    double ModelInputs::*const numbers[] = {&ModelInputs::f__mhz,        &ModelInputs::d__km,
                                            &ModelInputs::h_b__meter,    &ModelInputs::h_m__meter,
                                            &ModelInputs::time__percent, &ModelInputs::location__percent};
    const ModelInputs usual = Inputs(450, 10, 100, 1.5, "Urban", "Large", 50, 50);
    for (double v : values) {
        for (const auto number : numbers) {
            ModelInputs in = usual;
            in.*number = v;
            for (const auto& p : kProcedures)
                EXPECT_TRUE(std::isfinite(p.procedure(in))) << p.name << " " << v;
        }
        ModelInputs frequency = usual;
        frequency.f__mhz = v;
        // Every listed value, including -0.0, 1e-300 and 1e300, must fall outside each model's
        // frequency range.
        for (ModelIndex model : {ModelP529, ModelHataDavidson, ModelCost231, ModelUS})
            EXPECT_FALSE(InputsInRange(model, frequency)) << v;
        // A new guard is made on each pass and restores the power at the end of that pass, so the
        // loop never leaves a bad power behind for the next value.
        PowerGuard power(v);
        for (const auto& p : kProcedures)
            EXPECT_TRUE(std::isfinite(p.procedure(usual))) << p.name << " power " << v;
    }
}

TEST(Procedures, RegimeBoundaryGrid) {
    PowerGuard power(1000);
    const auto rows = ReadVectors("RegimeBoundaryGrid.csv");
    // Every row holds inputs plus one expected column per procedure name. The tolerance here is
    // tighter than kTol.
    ASSERT_EQ(rows.size(), 324u);
    for (const auto& row : rows)
        for (const auto& p : kProcedures)
            EXPECT_NEAR(p.procedure(InputsOf(row)), row.Number(p.name), 1e-6)
                << p.name << " line " << row.Line();
}

} // namespace
