// catalogue data
