#pragma once
// One row of the result screen's coin multiplier lottery: the multiplier and its weight. The
// weights of a table need not add up to anything in particular.

struct ADLottery {
    int value = 0;
    float probability = 0;
};
