-- ./run.sh publishes a version 2 in which this file says something else.
return "Welcome to version 1 of the sample."
