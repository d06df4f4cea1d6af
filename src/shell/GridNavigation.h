#pragma once
// The script grids' label navigation: move a grid's data set to the label row before or after
// the row it is on. Read marks play no part; a closed data set is left alone.

class TQuery;

void actBeforeLabelExecute(TQuery& dataSet);
void actAfterLabelExecute(TQuery& dataSet);
